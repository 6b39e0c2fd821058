/*
 * Turns what a read waits for into the keys a touch screen offers: one wide Space, the distinct
 * keys of a one-key question, or the three line keys with a typing mode.
 */
#include "frontends/web/key_bar.hpp"

#include <algorithm>
#include <cctype>

#include "console/keys.hpp"

namespace haulaby {

namespace {

// The same key to a question that takes either case of a letter.
bool sameLetter(char a, char b) {
  // tolower takes no negative value but EOF, and a code page 437 character above 127 may be
  // negative as a char.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

KeyBar keysFrom(const std::string& accepted) {
  KeyBar bar;
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    const char key = accepted[i];
    const auto before = accepted.begin() + static_cast<std::ptrdiff_t>(i);
    // Only earlier keys are compared, so the first spelling stays: "YyNn" gives Y and N.
    if (std::any_of(accepted.begin(), before, [key](char earlier) { return sameLetter(earlier, key); })) continue;
    bar.keys.push_back({std::string(1, key), key});
  }
  return bar;
}

KeyBar lineKeys(KeyBar::Typing typing) {
  return {{{"Esc", keys::Escape[0]}, {"Backspace", keys::Backspace[0]}, {"Enter", keys::Enter[0], true}}, typing};
}

}  // namespace

KeyBar keyBarFor(const ReadRequest& request) {
  switch (request.kind) {
    case ReadRequest::Kind::AnyKey:
    case ReadRequest::Kind::SpaceBar: return {{{"Space", ' ', true}}};
    case ReadRequest::Kind::KeyFrom: return keysFrom(request.accepted);
    case ReadRequest::Kind::TextLine: return lineKeys(KeyBar::Typing::Text);
    case ReadRequest::Kind::NumberLine: return lineKeys(KeyBar::Typing::Number);
  }
  return {};
}

}  // namespace haulaby
