#pragma once

#include <string>
#include <string_view>

namespace haulaby {

// What the page's hidden text field receives, as the game's keys, so that a phone's keyboard types
// what a hardware one does. Phones' keyboards send no key codes worth reading (Android's send 229 for
// every key); the field's text is read instead: text put in at once, and a composition (a word an
// input method is still building) key by key as it grows and shrinks, so that the player sees each
// character as it is typed. The page empties the field after each such event and at the end of a
// composition. A key press whose keydown already typed a key for the game (a hardware keyboard, or
// a phone's keyboard that sends real key codes) brings that key once, not again through the field.
//
// Every key a text field gives is one byte (a character of code page 437, Enter or Backspace), so the
// keys come as a string of them, one key a byte.
class TextFieldKeys {
 public:
  // A keydown typed this key for the game; the text event of the same key press, if one comes before
  // the key is released, does not type it again.
  void keyDownTyped(std::string key) { pressed_ = std::move(key); }
  // A key was released: its press is over.
  void keyUp() { pressed_.clear(); }

  // Text put in the field outside a composition (a line break is Enter).
  std::string inserted(std::string_view utf8);
  // The composition's text so far: the keys it adds, or a Backspace for each key it took back.
  std::string composed(std::string_view utf8);
  // The composition ended with this text in the field.
  std::string compositionEnded(std::string_view utf8);
  // A deletion before the caret where the field holds nothing: Backspace.
  std::string deletedBackward();

 private:
  // The keys, less the key a keydown of the same press typed already.
  std::string once(std::string keys);

  std::string composedKeys_;  // what the composition has typed so far
  std::string pressed_;
};

}  // namespace haulaby
