#include "frontends/text_mode/typed_text.hpp"

#include <gtest/gtest.h>

namespace haulaby {
namespace {

TEST(TypedText, GivesOneCodePage437KeyPerCharacterItCanShow) {
  using Keys = std::vector<std::string>;
  const std::pair<const char*, Keys> cases[] = {
      {"a", {"a"}},
      {"Az9", {"A", "z", "9"}},
      {" ", {" "}},
      {"?", {"?"}},
      {"\xC3\xA9", {"\x82"}},              // é
      {"\xC2\xA3", {"\x9C"}},              // £
      {"\xE2\x82\xA7", {"\x9E"}},          // ₧
      {"\xE4\xB8\xAD", {}},                // 中: not in the code page
      {"a\xF0\x9F\x98\x80" "b", {"a", "b"}},  // an emoji between two letters
      {"\x7F", {}},                        // control characters are keys of their own
      {"\r", {}},
      {"\xE2\x98\xBA", {}},                // ☺ is the PC's glyph for byte 1, Ctrl+A: no text
      {"\xC3", {}},                        // a broken sequence
      {"\x80x", {"x"}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(typedKeys(text), expected) << text;
}

TEST(TypedText, AKeyIsExactlyOneCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "a"}, {"\xC3\xA9", "\x82"}, {"Enter", ""}, {"Dead", ""}, {"ab", ""}, {"\xC3", ""}, {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(typedKey(text), expected) << text;
}

}  // namespace
}  // namespace haulaby
