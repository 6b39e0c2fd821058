/*
 * Tests the 80 by 25 screen: where text goes, when it wraps or scrolls, which colours cells take
 * and what a watcher is told. Rows and columns count from 1. Tests place the cursor, write through
 * print, writeText or writeCharacter, and read back rows, cells and the cursor. print may move an
 * item to the next row or expand a tab or picture, while writeText puts its characters where the
 * cursor stands. Rows 1 to 24 scroll and row 25 stays, so several tests start near the bottom
 * edge.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace haulaby {
namespace {

// On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the result is an empty
// string.
std::string trimmed(const Screen& s, int row) {
  std::string text = s.rowText(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(Screen, TextEndingInColumn80MovesToNextRowAndALineBreakLeavesAnEmptyRow) {
  Screen s;
  s.moveCursor(3, 71);
  s.print({"0123456789"}, false);
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorColumn(), 1);
  // The cursor already moved to row 4 when column 80 was filled, so this break goes on to row 5
  // and leaves row 4 empty.
  s.print({}, true);
  s.print({"next"}, true);
  EXPECT_EQ(trimmed(s, 3).substr(70), "0123456789");
  EXPECT_EQ(trimmed(s, 4), "");
  EXPECT_EQ(trimmed(s, 5), "next");
}

TEST(Screen, LineBreakOnRow24Or25ScrollsRows1To24AndLeavesRow25) {
  for (int startRow : {24, 25}) {
    Screen s;
    s.moveCursor(25, 1);
    s.writeText("status");
    s.moveCursor(1, 1);
    s.writeText("first");
    s.moveCursor(2, 1);
    s.writeText("second");
    s.moveCursor(24, 1);
    s.writeText("bottom");
    // The colours change after the texts are written, so the new row's cells can be told from the
    // old ones.
    s.setColors(2, 3);
    s.moveCursor(startRow, 10);
    s.lineBreak();
    EXPECT_EQ(trimmed(s, 1), "second") << startRow;
    EXPECT_EQ(trimmed(s, 23), "bottom") << startRow;
    EXPECT_EQ(trimmed(s, 24), "") << startRow;
    EXPECT_EQ(s.cell(24, 80), (Cell{' ', 2, 3})) << "the new row takes the current colours";
    EXPECT_EQ(trimmed(s, 25), "status") << "row 25 never moves";
    // The cursor ends on row 24 for both starts; a break on row 25 takes it up a row, out of the
    // line that does not scroll.
    EXPECT_EQ(s.cursorRow(), 24);
    EXPECT_EQ(s.cursorColumn(), 1);
  }
}

TEST(Screen, WritingPastColumn80OnTheBottomRowScrolls) {
  Screen s;
  s.moveCursor(24, 79);
  // "b" fills column 80 of row 24, which scrolls at once, so "c" starts the new row 24.
  s.writeText("abc");
  EXPECT_EQ(trimmed(s, 23).substr(78), "ab");
  EXPECT_EQ(trimmed(s, 24), "c");
  EXPECT_EQ(s.cursorColumn(), 2);
}

TEST(Screen, FitRuleBreaksBeforeATextOrNumberThatWouldPassColumn80) {
  const std::string twenty = "abcdefghijklmnopqrst";
  struct Case {
    int column;
    PrintItem item;
    int rowAfter;
    int columnAfter;
  };
  // An item stays if column + length - 1 is at most 80. At column 78 the four characters of " 12 "
  // would reach 81, so they move to row 2; at 77 they end in 80 and only the cursor goes on to row
  // 2.
  const Case cases[] = {
      {70, PrintItem(twenty), 2, 21},                 // 20 characters from column 70 do not fit
      {61, PrintItem(twenty), 2, 1},                  // they fit exactly and end in column 80
      {78, PrintItem(std::int16_t{12}), 2, 5},        // " 12 " is four characters
      {77, PrintItem(std::int16_t{12}), 2, 1},
      {78, PrintItem(1.5f), 2, 6},                    // " 1.5 "
      {1, PrintItem(std::string(85, 'x')), 2, 6},     // from column 1 a long text just runs on
  };
  for (const Case& c : cases) {
    Screen s;
    s.moveCursor(1, c.column);
    s.print({c.item}, false);
    EXPECT_EQ(s.cursorRow(), c.rowAfter) << "column " << c.column;
    EXPECT_EQ(s.cursorColumn(), c.columnAfter) << "column " << c.column;
  }
  Screen s;
  s.moveCursor(1, 70);
  s.print({twenty}, false);
  EXPECT_EQ(trimmed(s, 1), "");
  EXPECT_EQ(trimmed(s, 2), twenty);
}

TEST(Screen, TabRule) {
  struct Case {
    int column;
    int n;
    int rowAfter;
    int columnAfter;
  };
  const Case cases[] = {
      {40, 37, 2, 37},  // behind the cursor: line break, then 36 blanks
      {10, 10, 1, 10},  // already there: nothing at all
      {1, 20, 1, 20},
      {5, 0, 2, 1},     // below 1 counts as 1
      {6, 85, 2, 5},    // column 85 is column 5 of the wrapped count: (85 - 1) mod 80 + 1
      {1, 80, 1, 80},
  };
  for (const Case& c : cases) {
    Screen s;
    s.moveCursor(1, 1);
    s.writeText(std::string(c.column - 1, 'x'));
    s.setColors(4, 1);
    s.print({tab(c.n)}, false);
    EXPECT_EQ(s.cursorRow(), c.rowAfter) << c.column << " tab " << c.n;
    EXPECT_EQ(s.cursorColumn(), c.columnAfter) << c.column << " tab " << c.n;
  }
  Screen s;
  s.moveCursor(1, 40);
  s.print({tab(37), "X"}, false);
  EXPECT_EQ(trimmed(s, 2), std::string(36, ' ') + "X");
  Screen same;
  same.moveCursor(1, 10);
  same.setColors(4, 1);
  same.print({tab(10)}, false);
  // The colours were changed to 4 on 1 first, so even a single written blank would differ from the
  // default cell.
  EXPECT_EQ(same.cell(1, 10), Cell{}) << "a tab to the cursor's column writes nothing";
}

TEST(Screen, PrintItemsTakeTheirFormsAndPicturesSkipTheFitRule) {
  Screen s;
  s.moveCursor(1, 1);
  s.print({"Speed:", std::int16_t{55}, "Odometer:", 1234.5f, std::int16_t{-3}, std::int16_t{0}}, true);
  // Numbers bring a sign position in front and a blank behind, while texts get nothing added. "-3
  // " followed by " 0 " therefore gives two blanks before the zero.
  EXPECT_EQ(trimmed(s, 1), "Speed: 55 Odometer: 1234.5 -3  0");
  EXPECT_EQ(s.cursorRow(), 2);

  s.print({1.0f / 3.0f, 2.0f / 3.0f, 0.0f}, true);
  EXPECT_EQ(trimmed(s, 2), " .3333333  .6666667  0");

  // A picture near the right edge is not moved to the next row first, and adds no blank.
  s.moveCursor(5, 75);
  // The picture gives the nine characters "$  190.00": six fill columns 75 to 80, and ".00" runs
  // on to row 6, leaving the cursor in column 4.
  s.print({picture("$#,###.##", 190.0f)}, false);
  EXPECT_EQ(trimmed(s, 5).substr(74), "$  190");
  EXPECT_EQ(trimmed(s, 6), ".00");
  EXPECT_EQ(s.cursorColumn(), 4);

  s.moveCursor(8, 1);
  s.print({"So far, you have spent ", picture("$#,###.##", 0.0f)}, true);
  EXPECT_EQ(trimmed(s, 8), "So far, you have spent $    0.00");
  EXPECT_EQ(s.cursorRow(), 9);
}

TEST(Screen, ClearAndWrittenCellsUseTheCurrentColours) {
  Screen s;
  s.writeText("old");
  s.setColors(14, 1, 4);
  s.clear();
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 1);
  for (int row : {1, 13, 25})
    for (int column : {1, 80}) EXPECT_EQ(s.cell(row, column), (Cell{' ', 14, 1}));
  EXPECT_EQ(s.borderColor(), 4);

  s.setColors(28);  // only the foreground; background and border stay
  s.print({"Hi"}, false);
  s.setColors(7);
  s.print({"!"}, false);
  EXPECT_EQ(s.cell(1, 1), (Cell{'H', 28, 1}));
  EXPECT_EQ(s.cell(1, 2), (Cell{'i', 28, 1}));
  EXPECT_EQ(s.cell(1, 3), (Cell{'!', 7, 1}));
  EXPECT_EQ(s.cell(1, 4), (Cell{' ', 14, 1})) << "setColors repaints nothing";
  EXPECT_EQ(s.paperColor(), 1);
  EXPECT_EQ(s.borderColor(), 4);
}

TEST(Screen, MovesOutsideTheScreenAreClamped) {
  Screen s;
  // Row and column are clamped separately: 30 becomes 25 and 0 becomes 1.
  s.moveCursor(30, 0);
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 1);
  s.moveCursor(-1, 99);
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorColumn(), 80);
}

TEST(Screen, RowTextShowsCodePage437AsUtf8) {
  Screen s;
  s.writeText("\xC9\xCD\xBB ok \x03");
  // Each box character takes three bytes in UTF-8, so byte positions in this text are not columns.
  // The substr calls by column in other tests work because their rows hold ASCII only.
  EXPECT_EQ(trimmed(s, 1), "╔═╗ ok ♥");
  EXPECT_EQ(s.rowText(2), std::string(80, ' '));
}


// What a watcher hears, one line an event: "w ROW COL CHAR FG BG", "clear", "scroll".
class WriteLog final : public ConsoleEvents {
 public:
  void characterWritten(int row, int column, const Cell& cell) override {
    lines.push_back("w " + std::to_string(row) + ' ' + std::to_string(column) + ' ' +
                    static_cast<char>(cell.character) + ' ' + std::to_string(cell.foreground) + ' ' +
                    std::to_string(cell.background));
  }
  void screenCleared() override { lines.push_back("clear"); }
  void screenScrolled() override { lines.push_back("scroll"); }
  std::vector<std::string> lines;
};

TEST(Screen, AWatcherHearsEveryWriteClearAndScrollAndACopyIsWatchedByNobody) {
  Screen s;
  WriteLog log;
  s.watch(&log);
  s.setColors(14, 1);
  s.clear();
  s.moveCursor(24, 79);
  s.print({"ab"}, false);  // b is written in column 80 of row 24, and the line breaks
  s.lineBreak();           // scrolls again from row 24
  // Colour changes and cursor moves are not told. A clear or a scroll is one event, and the cells
  // it blanks are not reported as writes.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"clear", "w 24 79 a 14 1", "w 24 80 b 14 1", "scroll", "scroll"}));

  // Neither copy construction nor assignment takes the watcher along, so writes to the copies
  // leave the log at five lines.
  Screen copy = s;
  copy.writeCharacter('x');
  Screen assigned;
  assigned = s;
  assigned.writeCharacter('y');
  EXPECT_EQ(log.lines.size(), 5u);
  s.watch(nullptr);
  s.writeCharacter('z');
  EXPECT_EQ(log.lines.size(), 5u);
}

}  // namespace
}  // namespace haulaby
