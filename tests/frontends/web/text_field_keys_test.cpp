// The keys of the page's hidden text field, from traces of the events a phone's keyboard gives (and a
// hardware keyboard's keydowns, whose keys the page types itself).
#include "frontends/web/text_field_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.hpp"

namespace haulaby {
namespace {

struct Step {
  enum class What { KeyDown, KeyUp, Inserted, Composed, CompositionEnded, DeletedBackward };
  What what;
  std::string text;  // the key of a keydown, or the field's text
};
using What = Step::What;

// Every key the trace types, one a byte: the keydowns' keys (as the page types them) and the field's.
std::string typed(const std::vector<Step>& trace) {
  TextFieldKeys field;
  std::string keys;
  for (const Step& step : trace) {
    switch (step.what) {
      case What::KeyDown:
        keys += step.text;
        field.keyDownTyped(step.text);
        break;
      case What::KeyUp: field.keyUp(); break;
      case What::Inserted: keys += field.inserted(step.text); break;
      case What::Composed: keys += field.composed(step.text); break;
      case What::CompositionEnded: keys += field.compositionEnded(step.text); break;
      case What::DeletedBackward: keys += field.deletedBackward(); break;
    }
  }
  return keys;
}

TEST(TextFieldKeys, TypeWhatAPhonesKeyboardPutsInTheField) {
  // Backspace and Enter, as they stand in the expected keys.
  ASSERT_EQ(keys::Backspace, "\b");
  ASSERT_EQ(keys::Enter, "\r");
  struct Case {
    const char* what;
    std::vector<Step> trace;
    std::string expected;
  };
  const Case cases[] = {
      {"text put in at once", {{What::Inserted, "no"}}, "no"},
      {"line breaks are Enter", {{What::Inserted, "a\r\nb\n"}}, "a\rb\r"},
      {"characters the code page lacks are left out", {{What::Inserted, "x\xe2\x82\xacy\xc3\xa9"}}, "xy\x82"},
      {"a composition is typed as it grows",
       {{What::Composed, "n"}, {What::Composed, "no"}, {What::CompositionEnded, "no"}}, "no"},
      {"a composition that shrinks takes its keys back",
       {{What::Composed, "op"}, {What::Composed, "o"}, {What::Composed, "ok"}, {What::CompositionEnded, "ok"}},
       "op\bk"},
      {"a composition that ends in other text is mended to it",
       {{What::Composed, "teh"}, {What::CompositionEnded, "the"}}, "teh\b\bhe"},
      {"characters the code page lacks take no Backspace",
       {{What::Composed, "a\xe2\x82\xac"}, {What::Composed, "a"}}, "a"},
      {"the next composition starts afresh",
       {{What::Composed, "a"}, {What::CompositionEnded, "a"}, {What::Composed, "a"}, {What::CompositionEnded, "a"}},
       "aa"},
      {"a deletion in the empty field is Backspace", {{What::DeletedBackward, ""}}, "\b"},
      // A key whose keydown the game took, and that the field then gets too (a phone's keyboard that
      // sends real key codes and types anyway), counts once; released and pressed again, twice.
      {"a keydown's character comes once", {{What::KeyDown, "p"}, {What::Inserted, "p"}, {What::KeyUp, ""}}, "p"},
      {"so do a keydown's Enter and Backspace",
       {{What::KeyDown, "\r"}, {What::Inserted, "\n"}, {What::KeyDown, "\b"}, {What::DeletedBackward, ""}}, "\r\b"},
      {"and its first key of a composition",
       {{What::KeyDown, "n"}, {What::Composed, "n"}, {What::Composed, "no"}}, "no"},
      {"a key pressed again after its release is typed again",
       {{What::KeyDown, "p"}, {What::KeyUp, ""}, {What::Inserted, "p"}}, "pp"},
      {"only the press's own text event is dropped",
       {{What::KeyDown, "p"}, {What::Inserted, "q"}, {What::Inserted, "p"}}, "pqp"},
  };
  for (const Case& c : cases) EXPECT_EQ(typed(c.trace), c.expected) << c.what;
}

}  // namespace
}  // namespace haulaby
