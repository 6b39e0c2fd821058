/*
 * Checks the conversion between code page 437 bytes and Unicode in both directions, and the "?"
 * that stands in for text without a code page byte.
 */
#include "console/cp437.hpp"

#include <gtest/gtest.h>

namespace haulaby {
namespace {

TEST(Cp437, BoxCharactersAndGlyphsRoundTrip) {
  const std::string boxes = "╔═╗║╚╝╠╣╦╩";
  const std::string bytes = utf8ToCp437(boxes);
  EXPECT_EQ(bytes, "\xC9\xCD\xBB\xBA\xC8\xBC\xCC\xB9\xCB\xCA");
  EXPECT_EQ(cp437ToUtf8(bytes), boxes);

  EXPECT_EQ(cp437ToUtf8("\x01\x1F\x7F\xFF"), "☺▼⌂\u00A0");
  EXPECT_EQ(cp437ToUtf8("\x9E\xE1\xFD"), "₧ß²");
  EXPECT_EQ(cp437ToUtf8(std::string(1, '\0')), " ") << "0x00 shows as a blank";
  // The loop starts at 1 because byte 0 converts to a blank, and a blank converts back to 0x20,
  // not 0.
  for (int byte = 1; byte < 256; ++byte)
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(byte))), byte) << byte;
}

TEST(Cp437, TextWithoutACodePageCharacterOrBrokenUtf8GivesQuestionMarks) {
  EXPECT_EQ(unicodeToCp437(U' '), ' ');
  EXPECT_EQ(unicodeToCp437(U'€'), '?');
  EXPECT_EQ(utf8ToCp437("a€b"), "a?b");
  EXPECT_EQ(utf8ToCp437("a\xC3"), "a?");      // cut short
  EXPECT_EQ(utf8ToCp437("\xE2\x95x"), "??x");  // a continuation byte missing
}

}  // namespace
}  // namespace haulaby
