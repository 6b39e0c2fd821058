/*
 * Feeds editLine lists of keys and checks the returned line, the screen, the cursor and the beeps.
 * Editor::edit queues the keys with Enter at the end and passes two callbacks: one records the
 * requested cursor shape and hands over the next key, the other counts a beep. The line begins
 * wherever the screen's cursor stands, so tests that depend on the position set it before calling
 * edit. Screen, shapes and beeps carry over between calls on one Editor, which is why the table
 * tests build a new one for each case.
 */
#include "console/line_editor.hpp"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/cp437.hpp"
#include "console/keys.hpp"

namespace haulaby {
namespace {

// A screen with the editor on it: keys come from a list, beeps are counted, and the cursor shape
// asked for each key is kept.
struct Editor {
  Screen screen;
  std::deque<std::string> keys;
  std::vector<CursorShape> shapes;
  int beeps = 0;

  std::string edit(std::vector<std::string> typed) {
    keys.assign(typed.begin(), typed.end());
    // Enter is added here, so the key lists leave it out.
    keys.push_back(haulaby::keys::Enter);
    const std::function<std::string(CursorShape)> next = [this](CursorShape shape) {
      shapes.push_back(shape);
      // Enter is the last key, so another request means that editLine did not stop there. The
      // throw also keeps front() from being called on an empty deque, which is undefined.
      if (keys.empty()) throw std::logic_error("the editor read past Enter");
      std::string key = keys.front();
      keys.pop_front();
      return key;
    };
    const std::function<void()> beep = [this] { ++beeps; };
    return editLine(screen, next, beep);
  }
  // Cuts trailing blanks, so a comparison with this text cannot tell whether a line ended in
  // blanks.
  std::string row(int r) const {
    std::string text = screen.rowText(r);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

// Each character of the text as a key of its own.
std::vector<std::string> chars(const std::string& text) {
  // Splits by byte, so characters beyond ASCII must be given as code page 437 bytes, not as UTF-8.
  std::vector<std::string> result;
  for (char c : text) result.emplace_back(1, c);
  return result;
}

// Both operands are standard library types, so argument-dependent lookup does not search this
// namespace; the operator has to stay in a scope that encloses the tests.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LineEditor, EditingKeys) {
  using namespace keys;
  struct Case {
    const char* what;
    std::vector<std::string> typed;
    std::string line;
    int cursorColumnAfter;  // where Enter leaves the cursor: past the end of the line
  };
  // "Name? " takes columns 1 to 6, so the line starts in column 7 and the cursor ends at 7 plus
  // its length: "aXYbc" gives 12. Tab writes blanks up to the next stop, here 9 or 17: from column
  // 9 it writes eight, which puts "x" in 17 and the cursor in 18. Left, Right, End, Ctrl+End and
  // Esc end insert mode, but Backspace keeps it.
  const Case cases[] = {
      {"plain typing", chars("abc"), "abc", 10},
      {"overwrite", chars("abc") + std::vector{Left, Left} + chars("X"), "aXc", 10},
      {"insert", chars("abc") + std::vector{Left, Left, Insert} + chars("XY"), "aXYbc", 12},
      {"Ins toggles back", chars("abc") + std::vector{Left, Left, Insert, Insert} + chars("X"), "aXc", 10},
      {"Left ends insert", chars("abc") + std::vector{Left, Insert, Left} + chars("X"), "aXc", 10},
      {"Right ends insert", chars("abc") + std::vector{Left, Left, Left, Insert, Right} + chars("X"), "aXc", 10},
      {"End ends insert", chars("abc") + std::vector{Left, Insert, End, Left} + chars("X"), "abX", 10},
      {"Backspace joins", chars("abc") + std::vector{Left, Backspace}, "ac", 9},
      {"Backspace keeps insert", chars("abc") + std::vector{Left, Insert, Backspace} + chars("X"), "aXc", 10},
      {"Backspace at the start", std::vector{Backspace} + chars("a") + std::vector{Left, Backspace}, "a", 8},
      {"Del", chars("abc") + std::vector{Left, Left, Delete}, "ac", 9},
      {"Del at the end", chars("ab") + std::vector{Delete}, "ab", 9},
      {"Left at the start", std::vector{Left} + chars("ab"), "ab", 9},
      {"Right at the end", chars("ab") + std::vector{Right} + chars("c"), "abc", 10},
      {"End", chars("abc") + std::vector{Left, Left, End} + chars("d"), "abcd", 11},
      {"Ctrl+End", chars("abcdef") + std::vector{Left, Left, Left, CtrlEnd}, "abc", 10},
      {"Ctrl+End ends insert", chars("abcd") + std::vector{Left, Left, Insert, CtrlEnd, Left} + chars("X"), "aX", 9},
      {"Esc", chars("abc") + std::vector{Escape} + chars("xy"), "xy", 9},
      {"Esc ends insert", chars("abc") + std::vector{Insert, Escape} + chars("xy") + std::vector{Left} + chars("z"),
       "xz", 9},
      {"Enter takes the whole line", chars("abc") + std::vector{Left, Left}, "abc", 10},
      {"Tab from column 7", std::vector{keys::Tab} + chars("x"), "  x", 10},
      {"Tab from column 8", chars("a") + std::vector{keys::Tab} + chars("x"), "a x", 10},
      {"Tab from column 9", chars("ab") + std::vector{keys::Tab} + chars("x"), "ab        x", 18},
      {"Tab inserts", chars("ab") + std::vector{Left, Insert, keys::Tab}, "a b", 10},
      {"a control character", chars("\x01\x7f"), "\x01\x7f", 9},
  };
  for (const Case& c : cases) {
    Editor e;
    e.screen.writeText("Name? ");
    EXPECT_EQ(e.edit(c.typed), c.line) << c.what;
    EXPECT_EQ(e.row(1), "Name? " + cp437ToUtf8(c.line)) << c.what;
    EXPECT_EQ(e.screen.cursorRow(), 1) << c.what;
    EXPECT_EQ(e.screen.cursorColumn(), c.cursorColumnAfter) << c.what;
    // Keys that have nothing to do, such as Left at the start or Del at the end, stay silent.
    EXPECT_EQ(e.beeps, 0) << c.what;
  }
}

TEST(LineEditor, RefusedKeysBeepAndChangeNothing) {
  using namespace keys;
  const std::string refused[] = {Home,  CtrlHome,  Up,    Down,  CtrlLeft,    CtrlRight,   CtrlEnter,
                                 CtrlB, CtrlF,     CtrlK, CtrlL, function(1), function(10), PageUp,
                                 PageDown, extended(0x85)};
  for (const std::string& key : refused) {
    Editor e;
    // After Left the cursor is on "b". That "X" replaces it shows that the refused key neither
    // moved the cursor nor turned on insert mode.
    EXPECT_EQ(e.edit(chars("ab") + std::vector{Left, key} + chars("X")), "aX") << "scan " << int(key.back());
    EXPECT_EQ(e.beeps, 1) << "scan " << int(key.back());
    EXPECT_EQ(e.row(1), "aX");
  }
}

TEST(LineEditor, ErasedCellsTurnBlankInTheCurrentColours) {
  Editor e;
  e.screen.setColors(14, 1);
  e.edit(chars("abcd") + std::vector{keys::Left, keys::Left, keys::Backspace});
  EXPECT_EQ(e.row(1), "acd");
  // Backspace removes "b" and pulls "cd" left, which frees column 4; it must be a blank in 14 on
  // 1. Column 5 was not written and keeps background 0.
  for (int column = 1; column <= 4; ++column) {
    EXPECT_EQ(e.screen.cell(1, column).foreground, 14);
    EXPECT_EQ(e.screen.cell(1, column).background, 1);
  }
  EXPECT_EQ(e.screen.cell(1, 5).background, 0);
}

TEST(LineEditor, CursorIsTallWhileInserting) {
  using namespace keys;
  Editor e;
  e.edit(chars("a") + std::vector{Insert} + chars("b") + std::vector{Left});
  // One shape for each key asked for, Enter included. It shows the state before that key is
  // handled, so the request that receives Insert is still Normal.
  const std::vector<CursorShape> expected = {CursorShape::Normal, CursorShape::Normal, CursorShape::Tall,
                                             CursorShape::Tall, CursorShape::Normal};
  EXPECT_EQ(e.shapes, expected);
}

TEST(LineEditor, LineRunsOverRowsAndScrollsAtTheBottom) {
  using namespace keys;
  Editor e;
  e.screen.moveCursor(23, 1);
  e.screen.writeText("top");
  e.screen.moveCursor(25, 1);
  e.screen.writeCharacter('Z');
  // "a" to "f" fill columns 75 to 80, and "gh" continues on the next row. Three Lefts reach "f",
  // "XY" goes in before it, two Lefts reach "X" and end insert mode, and Backspace removes "e",
  // leaving "abcdXYfgh".
  e.screen.moveCursor(24, 75);
  // "f" lands in column 80 of row 24: the screen scrolls and the line moves up with it.
  EXPECT_EQ(e.edit(chars("abcdefgh") + std::vector{Left, Left, Left, Insert} + chars("XY") +
                   std::vector{Left, Left, Backspace}),
            "abcdXYfgh");
  // "top" has moved up by one row only: the longer line after the insertion still ends on row 24,
  // so nothing scrolls a second time.
  EXPECT_EQ(e.row(22), "top");
  EXPECT_EQ(e.row(23), std::string(74, ' ') + "abcdXY");
  EXPECT_EQ(e.row(24), "fgh");
  EXPECT_EQ(e.row(25), "Z");
  // Enter leaves the cursor past the end of the line, on the row below the cursor's.
  EXPECT_EQ(e.screen.cursorRow(), 24);
  EXPECT_EQ(e.screen.cursorColumn(), 4);
}

TEST(LineEditor, LineEndingInTheLastColumnPutsTheCursorOnTheNextRow) {
  Editor e;
  e.screen.moveCursor(5, 78);
  // "c" lands in column 80 and sends the cursor to row 6. Backspace must come back over the row
  // edge to erase it, and "d" then takes the same cell.
  EXPECT_EQ(e.edit(chars("abc") + std::vector{keys::Backspace} + chars("d")), "abd");
  EXPECT_EQ(e.row(5), std::string(77, ' ') + "abd");
  EXPECT_EQ(e.screen.cursorRow(), 6);
  EXPECT_EQ(e.screen.cursorColumn(), 1);
}

TEST(LineEditor, RefusesTheTwoHundredFiftySixthCharacter) {
  using namespace keys;
  const std::string full(255, 'a');
  Editor typing;
  EXPECT_EQ(typing.edit(chars(full + "b")), full);
  EXPECT_EQ(typing.beeps, 1);

  Editor inserting;
  // In insert mode a full line refuses a character even in its middle, and no character drops off
  // the end to make room.
  EXPECT_EQ(inserting.edit(chars(full) + std::vector{Left, Insert} + chars("b")), full);
  EXPECT_EQ(inserting.beeps, 1);

  // Overwriting inside a full line is allowed; a tab stops at the limit with one beep.
  Editor overwriting;
  // The line holds 254 characters and the cursor is in column 15 of row 4. Tab needs two blanks to
  // reach column 17, but only one fits, and the second beeps. Two Lefts then reach the last "a",
  // which "b" overwrites.
  EXPECT_EQ(overwriting.edit(chars(full.substr(1)) + std::vector{keys::Tab, Left, Left} + chars("b")),
            full.substr(2) + "b ");
  EXPECT_EQ(overwriting.beeps, 1);
}

}  // namespace
}  // namespace haulaby
