/*
 * Checks keyBarFor against a table that pairs read requests with the whole bar expected for each,
 * its keys and its typing mode, then ties the characters used in that table to the console's own
 * key strings.
 */
#include "frontends/web/key_bar.hpp"

#include <gtest/gtest.h>

#include "console/keys.hpp"

namespace haulaby {
namespace {

using ReadKind = ReadRequest::Kind;
using Typing = KeyBar::Typing;

TEST(KeyBar, OffersTheKeysEachReadWaitsFor) {
  const KeyBar space{{{"Space", ' ', true}}, Typing::None};
  const std::vector<KeyBarKey> lineKeys{{"Esc", '\x1b'}, {"Backspace", '\b'}, {"Enter", '\r', true}};
  struct Case {
    ReadRequest request;
    KeyBar expected;
  };
  const Case cases[] = {
      {{ReadKind::SpaceBar, {}}, space},
      {{ReadKind::AnyKey, {}}, space},
      {{ReadKind::KeyFrom, "123"}, {{{"1", '1'}, {"2", '2'}, {"3", '3'}}, Typing::None}},
      // Either case answers: each letter once, as the question names it.
      {{ReadKind::KeyFrom, "YyNn"}, {{{"Y", 'Y'}, {"N", 'N'}}, Typing::None}},
      {{ReadKind::KeyFrom, "nmsNMS"}, {{{"n", 'n'}, {"m", 'm'}, {"s", 's'}}, Typing::None}},
      {{ReadKind::TextLine, {}}, {lineKeys, Typing::Text}},
      {{ReadKind::NumberLine, {}}, {lineKeys, Typing::Number}},
  };
  // Only the KeyFrom cases carry accepted keys, so a failure of another kind prints an empty text
  // here.
  for (const Case& c : cases) EXPECT_EQ(keyBarFor(c.request), c.expected) << c.request.accepted;
  // The bars hold plain characters, so these three checks catch a change of the console's keys
  // that the table would not notice.
  EXPECT_EQ(std::string(1, '\x1b'), keys::Escape);
  EXPECT_EQ(std::string(1, '\b'), keys::Backspace);
  EXPECT_EQ(std::string(1, '\r'), keys::Enter);
}

}  // namespace
}  // namespace haulaby
