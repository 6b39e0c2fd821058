#include "frontends/text_mode/status_text.hpp"

#include <gtest/gtest.h>

#include "pc/vga_palette.hpp"

namespace haulaby {
namespace {

TEST(StatusText, IsOneLineOfTheCodePagesCharactersCutToItsCells) {
  struct Case {
    std::string text;
    std::size_t cells;
    std::string expected;
  };
  const Case cases[] = {
      {"cannot write '/home/ann/journal.txt'", 80, "cannot write '/home/ann/journal.txt'"},
      {"caf\xC3\xA9 \xE4\xB8\xAD", 80, "caf\x82 ?"},  // what the code page lacks is a question mark
      {"one\ttwo\nthree\x7F", 80, "one two three "},   // control characters are blanks, on one line
      {"0123456789", 8, "01234567"},                     // cut at its end
  };
  for (const Case& c : cases) EXPECT_EQ(statusCells(c.text, c.cells), c.expected) << c.text;
}

// Black on the light colours, bright white on the dark ones.
TEST(StatusText, StandsInAColourThatReadsOnEachBorderColour) {
  const int expected[16] = {15, 15, 15, 15, 15, 15, 15, 0, 15, 15, 0, 0, 0, 0, 0, 0};
  for (int border = 0; border < 16; ++border) EXPECT_EQ(statusTextColour(border), expected[border]) << border;
}

}  // namespace
}  // namespace haulaby
