/*
 * Draws text screens into a pixel frame and checks colours, glyph shapes, blinking, cursor and
 * border pixel by pixel. Most tests set up a TextModeScreen, pass it to draw with the blink phases
 * and read the result back through pixel, pixels or words. A Rasteriser remembers what it last
 * drew and returns the rectangle that changed, so the later tests depend on the order of their
 * draws. The last test compares such partial drawing with a fresh full frame.
 */
#include "pc/rasteriser.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "pc/font.hpp"

namespace haulaby::pc {
namespace {

constexpr int kBorder = Rasteriser::kBorder;
constexpr int kCellWidth = Rasteriser::kCellWidth;
constexpr int kCellHeight = Rasteriser::kCellHeight;

Rgba hex(std::uint32_t rgb) {
  return Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
              0xFF};
}

// The pixel at (x, y) inside the cell at row, column (counting from 1).
Rgba cellPixel(const Rasteriser& r, int row, int column, int x, int y) {
  // Cells are 9 by 16 pixels and the border shifts them all, so row 3, column 7 starts at x =
  // kBorder + 54, y = kBorder + 32.
  return r.pixel(kBorder + (column - 1) * kCellWidth + x, kBorder + (row - 1) * kCellHeight + y);
}

// One scan line of a cell as text: '#' foreground, '.' background, '?' anything else.
std::string cellLine(const Rasteriser& r, int row, int column, int y, Rgba foreground, Rgba background) {
  std::string line;
  for (int x = 0; x < kCellWidth; ++x) {
    const Rgba p = cellPixel(r, row, column, x, y);
    // The '?' makes a pixel of a third colour fail the comparison visibly. The two colours must
    // differ, since equal ones would read as '#' throughout.
    line += p == foreground ? '#' : p == background ? '.' : '?';
  }
  return line;
}

TextModeScreen screenWith(int row, int column, TextCell cell) {
  TextModeScreen screen;
  // Hidden so that the cursor can't paint over scan lines of the cell under test.
  screen.cursorShape = CursorShape::Hidden;
  screen.at(row, column) = cell;
  return screen;
}

TEST(Rasteriser, AllSixteenColoursAreTheVgaOnes) {
  const std::uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  TextModeScreen screen;
  screen.cursorShape = CursorShape::Hidden;
  for (int colour = 0; colour < 16; ++colour) {
    // Character 0xDB fills its whole cell with the foreground and a space leaves it all
    // background, so one pixel from the middle is enough to read either colour. Backgrounds have
    // eight colours, hence the % 8 and the narrower check below.
    screen.at(1, colour + 1) = TextCell{0xDB, static_cast<std::uint8_t>(colour), 0};
    screen.at(2, colour + 1) = TextCell{' ', 7, static_cast<std::uint8_t>(colour % 8)};
  }
  Rasteriser r;
  r.draw(screen, {});
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(cellPixel(r, 1, colour + 1, 4, 8), hex(expected[colour])) << "foreground " << colour;
    EXPECT_EQ(vgaColour(colour), hex(expected[colour]));
    if (colour < 8) {
      EXPECT_EQ(cellPixel(r, 2, colour + 1, 4, 8), hex(expected[colour])) << "background " << colour;
    }
  }
}

TEST(Rasteriser, FrameBytesAreRedGreenBlueAlphaRowByRow) {
  TextModeScreen screen = screenWith(1, 2, TextCell{0xDB, 6, 0});  // brown: AA 55 00
  Rasteriser r;
  r.draw(screen, {});
  // A byte offset: skip the border's rows at kPitch bytes each, then the left border and one cell
  // at 4 bytes a pixel.
  const std::uint8_t* p = r.pixels() + kBorder * Rasteriser::kPitch + (kBorder + kCellWidth) * 4;
  EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{0xAA, 0x55, 0x00, 0xFF}));
}

TEST(Rasteriser, DrawsInTheLayoutItIsGiven) {
  TextModeScreen screen = screenWith(1, 2, TextCell{0xDB, 6, 0});  // brown: AA 55 00
  // The numbers are the bit shifts of red, green, blue and alpha, so brown becomes 0xFF << 24 |
  // 0xAA << 16 | 0x55 << 8. Reading it back with pixel must undo the same shifts.
  const PixelLayout xrgb{16, 8, 0, 24};                            // an X server's 0xFFRRGGBB words
  Rasteriser r(xrgb);
  r.draw(screen, {});
  EXPECT_EQ(r.words()[kBorder * Rasteriser::kWidth + kBorder + kCellWidth], 0xFFAA5500u);
  EXPECT_EQ(r.pixel(kBorder + kCellWidth, kBorder), hex(0xAA5500));
}

TEST(Rasteriser, GlyphIsDrawnInItsColoursWithTheLeftmostBitFirst) {
  const Rgba yellow = vgaColour(14), blue = vgaColour(1);
  Rasteriser r;
  r.draw(screenWith(3, 7, TextCell{'A', 14, 1}), {});
  EXPECT_EQ(cellLine(r, 3, 7, 2, yellow, blue), "...#.....") << "the point of the A";
  EXPECT_EQ(cellLine(r, 3, 7, 7, yellow, blue), "#######..") << "the crossbar";
  for (int y = 0; y < kCellHeight; ++y) {
    std::string expected;
    for (int x = 0; x < 8; ++x) {
      // Bit 7 of a font byte is column 0 and bit 0 is column 7. The ninth column isn't in the
      // font, so for 'A' it is plain background.
      expected += (kCodePage437Font['A'][y] >> (7 - x)) & 1 ? '#' : '.';
    }
    EXPECT_EQ(cellLine(r, 3, 7, y, yellow, blue), expected + '.') << "line " << y;
  }
}

TEST(Rasteriser, OnlyLineCharactersC0ToDFCarryTheirEighthColumnIntoTheNinth) {
  struct Case {
    std::uint8_t character;
    bool repeats;
  };
  const std::vector<Case> cases{{0xC4, true}, {0xCD, true}, {0xC0, true}, {0xDF, true},
                                {0xDB, true}, {0x41, false}, {0xBF, false}, {0xB0, false}};
  const Rgba white = vgaColour(15), red = vgaColour(4);
  for (const Case& c : cases) {
    Rasteriser r;
    r.draw(screenWith(5, 5, TextCell{c.character, 15, 4}), {});
    int ninthLit = 0;
    for (int y = 0; y < kCellHeight; ++y) {
      const Rgba eighth = cellPixel(r, 5, 5, 7, y);
      const Rgba ninth = cellPixel(r, 5, 5, 8, y);
      EXPECT_EQ(ninth, c.repeats ? eighth : red) << std::hex << int{c.character} << " line " << y;
      // Counted because a ninth column equal to a blank eighth one would prove nothing; a
      // repeating character must light it on at least one line.
      ninthLit += ninth == white;
    }
    if (c.repeats) {
      EXPECT_GT(ninthLit, 0) << std::hex << int{c.character} << " reaches the ninth column";
    }
  }
}

TEST(Rasteriser, BlinkingForegroundShowsInOneHalfOfTheCycleOnly) {
  struct Case {
    std::uint8_t foreground;
    bool textVisible;
    bool shown;
  };
  // Adding 16 to a colour makes it blink: 16 + 10 is colour 10 in the on half and gives way to
  // background 5 in the off half. Plain 10 ignores the phase.
  const std::vector<Case> cases{{16 + 10, true, true}, {16 + 10, false, false}, {10, false, true}, {10, true, true}};
  for (const Case& c : cases) {
    Rasteriser r;
    r.draw(screenWith(2, 2, TextCell{0xDB, c.foreground, 5}), BlinkPhases{c.textVisible, true});
    EXPECT_EQ(cellPixel(r, 2, 2, 3, 3), c.shown ? vgaColour(10) : vgaColour(5))
        << int{c.foreground} << " in the " << (c.textVisible ? "on" : "off") << " half";
  }
}

TEST(Rasteriser, CursorCoversItsScanLinesInTheForegroundColour) {
  struct Case {
    CursorShape shape;
    bool cursorVisible;
    std::uint8_t foreground;
    bool textVisible;
    int firstLine;  // 16: no cursor
  };
  const std::vector<Case> cases{
      {CursorShape::Normal, true, 14, true, 14}, {CursorShape::Tall, true, 14, true, 8},
      {CursorShape::Hidden, true, 14, true, 16}, {CursorShape::Normal, false, 14, true, 16},
      {CursorShape::Tall, false, 14, true, 16},  {CursorShape::Normal, true, 16 + 14, false, 14},
  };
  const Rgba yellow = vgaColour(14), green = vgaColour(2);
  for (const Case& c : cases) {
    TextModeScreen screen;
    screen.at(4, 9) = TextCell{' ', c.foreground, 2};
    screen.cursorRow = 4;
    screen.cursorColumn = 9;
    screen.cursorShape = c.shape;
    Rasteriser r;
    r.draw(screen, BlinkPhases{c.textVisible, c.cursorVisible});
    for (int y = 0; y < kCellHeight; ++y) {
      EXPECT_EQ(cellLine(r, 4, 9, y, yellow, green), y >= c.firstLine ? "#########" : ".........")
          << "shape " << static_cast<int>(c.shape) << ", cursor phase " << c.cursorVisible << ", line " << y;
    }
    EXPECT_EQ(cellLine(r, 4, 10, 15, yellow, vgaColour(0)), ".........") << "the next cell has no cursor";
  }
}

TEST(Rasteriser, CursorOutsideTheScreenIsNotDrawn) {
  // The first four positions lie one step beyond each edge. Column 81, if drawn, would start at x
  // = kBorder + 720, inside the right border band, so the whole frame is compared and not just the
  // cells.
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 1}, {26, 1}, {1, 0}, {1, 81}, {-5, 200}}) {
    TextModeScreen screen;
    screen.cursorRow = row;
    screen.cursorColumn = column;
    Rasteriser r;
    r.draw(screen, {});
    Rasteriser blank;
    TextModeScreen noCursor;
    noCursor.cursorShape = CursorShape::Hidden;
    blank.draw(noCursor, {});
    EXPECT_EQ(std::memcmp(r.pixels(), blank.pixels(), Rasteriser::kPitch * Rasteriser::kHeight), 0)
        << row << "," << column;
  }
}

TEST(Rasteriser, BorderBandHasTheBorderColourOnEverySide) {
  TextModeScreen screen;
  screen.border = 12;
  screen.cursorShape = CursorShape::Hidden;
  Rasteriser r;
  r.draw(screen, {});
  const Rgba border = vgaColour(12);
  const Rgba black = vgaColour(0);
  int borderPixels = 0;
  for (int y = 0; y < Rasteriser::kHeight; ++y) {
    for (int x = 0; x < Rasteriser::kWidth; ++x) {
      const bool inBand = x < kBorder || y < kBorder || x >= Rasteriser::kWidth - kBorder ||
                          y >= Rasteriser::kHeight - kBorder;
      ASSERT_EQ(r.pixel(x, y), inBand ? border : black) << x << "," << y;
      borderPixels += inBand;
    }
  }
  EXPECT_EQ(Rasteriser::kWidth, 720 + 2 * kBorder);
  EXPECT_EQ(Rasteriser::kHeight, 400 + 2 * kBorder);
  EXPECT_EQ(borderPixels, Rasteriser::kWidth * Rasteriser::kHeight - 720 * 400);
}

TEST(Rasteriser, ReportsTheRectangleThatChanged) {
  TextModeScreen screen;
  screen.cursorRow = 10;
  screen.cursorColumn = 20;
  const Rect whole{0, 0, Rasteriser::kWidth, Rasteriser::kHeight};
  const auto cellRect = [](int row, int column, int rows = 1, int columns = 1) {
    return Rect{kBorder + (column - 1) * kCellWidth, kBorder + (row - 1) * kCellHeight, columns * kCellWidth,
                rows * kCellHeight};
  };
  Rasteriser r;
  EXPECT_EQ(r.draw(screen, {}), whole) << "the first frame is all new";
  EXPECT_TRUE(r.draw(screen, {}).empty()) << "nothing changed";

  screen.at(3, 5).character = 'x';
  EXPECT_EQ(r.draw(screen, {}), cellRect(3, 5));

  screen.at(7, 60).background = 3;
  screen.at(12, 2).foreground = 9;
  // From row 7 to row 12 is 6 rows and from column 2 to column 60 is 59 columns.
  EXPECT_EQ(r.draw(screen, {}), cellRect(7, 2, 6, 59)) << "the box around both cells";

  EXPECT_EQ(r.draw(screen, BlinkPhases{true, false}), cellRect(10, 20)) << "the cursor's off phase";
  screen.at(20, 40).foreground = 16 + 7;
  screen.at(20, 40).character = 'B';
  // This result is ignored: the draw takes in the edited cell, so that the next one differs from
  // it in the text phase alone.
  r.draw(screen, BlinkPhases{true, false});
  EXPECT_EQ(r.draw(screen, BlinkPhases{false, false}), cellRect(20, 40)) << "only the blinking cell";
  EXPECT_TRUE(r.draw(screen, BlinkPhases{false, false}).empty());

  screen.border = 1;
  EXPECT_EQ(r.draw(screen, BlinkPhases{false, false}), whole) << "the border surrounds everything";
  // Nothing on the screen has changed since the last draw, so without this call the rectangle
  // would be empty.
  r.invalidate();
  EXPECT_EQ(r.draw(screen, BlinkPhases{false, false}), whole);
}

TEST(Rasteriser, DrawingOnlyWhatChangedGivesTheSameFrameAsDrawingEverything) {
  // A fixed seed repeats the same screens on each run, so a failing step can be reproduced.
  std::mt19937 random(7);
  TextModeScreen screen;
  Rasteriser incremental;
  for (int step = 0; step < 200; ++step) {
    for (int change = 0; change < 5; ++change) {
      TextCell& cell = screen.cells[random() % screen.cells.size()];
      cell = TextCell{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random() % 32),
                      static_cast<std::uint8_t>(random() % 8)};
    }
    // A new border makes the whole frame count as changed. Doing this at every step would hide
    // mistakes in the drawing of single cells.
    if (step % 10 == 0) {
      screen.border = static_cast<std::uint8_t>(random() % 16);
      screen.cursorShape = static_cast<CursorShape>(random() % 3);
    }
    // Moving the cursor tests two cells at once: the one it enters and the one it leaves, which
    // must lose its cursor lines even if its text is unchanged.
    screen.cursorRow = 1 + static_cast<int>(random() % 25);
    screen.cursorColumn = 1 + static_cast<int>(random() % 80);
    const BlinkPhases phases{random() % 2 == 0, random() % 2 == 0};
    incremental.draw(screen, phases);
    Rasteriser fresh;
    fresh.draw(screen, phases);
    ASSERT_EQ(std::memcmp(incremental.pixels(), fresh.pixels(), Rasteriser::kPitch * Rasteriser::kHeight), 0)
        << "step " << step;
  }
}

}  // namespace
}  // namespace haulaby::pc
