#include "pc/palettes.hpp"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "pc/contrast.hpp"

namespace haulaby::pc {
namespace {

TEST(Contrast, FollowsTheRatioOfRelativeLuminances) {
  const Rgba black{0, 0, 0};
  const Rgba white{255, 255, 255};
  EXPECT_DOUBLE_EQ(relativeLuminance(black), 0.0);
  EXPECT_DOUBLE_EQ(relativeLuminance(white), 1.0);
  EXPECT_DOUBLE_EQ(contrastRatio(black, white), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(white, black), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(white, white), 1.0);
  // The VGA's blue on black, as "Your rig has been repossessed." is written: 1.6:1.
  EXPECT_NEAR(contrastRatio(vgaColour(1), vgaColour(0)), 1.58, 0.01);
  // Mid grey (#777) on white, the known edge of the 4.5:1 rule.
  EXPECT_NEAR(contrastRatio({0x77, 0x77, 0x77}, white), 4.48, 0.01);
}

TEST(Palettes, AreChosenByNameThePcsOwnFirst) {
  EXPECT_EQ(paletteNames(), "pc, high-contrast, amber, green, white");
  EXPECT_EQ(defaultPalette().name, "pc");
  EXPECT_EQ(*defaultPalette().colours, kVgaPalette);
  for (const Palette& palette : kPalettes) {
    ASSERT_EQ(findPalette(palette.name), &palette);
    EXPECT_EQ(palette.colour(0), (Rgba{0, 0, 0, 255})) << palette.name;  // every look is on black
    EXPECT_EQ(palette.colour(15 + 16), palette.colour(15)) << palette.name;  // blinking colours alike
  }
  EXPECT_EQ(findPalette("High-Contrast"), nullptr);
  EXPECT_EQ(findPalette(""), nullptr);
}

// Foreground and background of every cell that shows a character on a screen of any transcript of
// tests/scripts (the screens a player reads at each wait).
std::set<std::pair<int, int>> transcriptPairs() {
  std::set<std::pair<int, int>> pairs;
  for (const auto& entry : std::filesystem::directory_iterator(HAULABY_SCRIPTS_DIR)) {
    if (entry.path().extension() != ".expected") continue;
    std::ifstream in(entry.path());
    std::vector<std::string> text, foreground, background;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("|", 0) == 0) text.push_back(line);
      if (line.rfind("fg ", 0) == 0) foreground.push_back(line.substr(3));
      if (line.rfind("bg ", 0) == 0) background.push_back(line.substr(3));
    }
    EXPECT_EQ(text.size(), foreground.size()) << entry.path();
    EXPECT_EQ(text.size(), background.size()) << entry.path();
    for (std::size_t row = 0; row < text.size() && row < foreground.size() && row < background.size(); ++row) {
      // The text row is UTF-8 between two bars; a blank is one byte, so the cells that show
      // something are counted out character by character.
      std::size_t cell = 0;
      for (std::size_t i = 1; i + 1 < text[row].size(); ++cell) {
        const auto lead = static_cast<unsigned char>(text[row][i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead != ' ' && cell < foreground[row].size() && cell < background[row].size()) {
          const int fg = std::stoi(foreground[row].substr(cell, 1), nullptr, 32);
          const int bg = std::stoi(background[row].substr(cell, 1), nullptr, 32);
          pairs.insert({fg, bg});
        }
        i += length;
      }
    }
  }
  return pairs;
}

TEST(Palettes, EveryPairTheGameWritesInReadsAtFourAndAHalfToOneOutsideThePcsOwn) {
  std::set<std::pair<int, int>> pairs = transcriptPairs();
  ASSERT_TRUE(pairs.count({7, 0}));  // the transcripts were read
  ASSERT_TRUE(pairs.count({1, 0}));  // "Your rig has been repossessed."
  ASSERT_TRUE(pairs.count({14, 1}));  // the title
  // The colours the arrival's banner and the crash flash through between two waits, which no
  // transcript shows.
  for (int flash = 10; flash <= 14; ++flash) {
    pairs.insert({flash, 2});
    pairs.insert({flash, 0});
  }
  for (const Palette& palette : kPalettes) {
    if (&palette == &defaultPalette()) continue;
    for (const auto& [fg, bg] : pairs)
      EXPECT_GE(contrastRatio(palette.colour(fg), palette.colour(bg)), 4.5)
          << palette.name << ": colour " << fg << " on " << bg;
  }
}

}  // namespace
}  // namespace haulaby::pc
