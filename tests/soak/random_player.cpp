#include "soak/random_player.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "console/forced_end.hpp"
#include "console/keys.hpp"

namespace haulaby::soak {

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The extended keys a player can press (the ones a replay script can name).
const std::array<std::string, 25> kExtendedKeys = {
    keys::Up,       keys::Down,     keys::Left,        keys::Right,        keys::Home,
    keys::End,      keys::PageUp,   keys::PageDown,    keys::Insert,       keys::Delete,
    keys::CtrlHome, keys::CtrlEnd,  keys::CtrlLeft,    keys::CtrlRight,    keys::function(1),
    keys::function(2), keys::function(3), keys::function(4), keys::function(5), keys::function(6),
    keys::function(7), keys::function(8), keys::function(9), keys::function(10), keys::CtrlEnter,
};

// The keys that edit a line.
const std::array<std::string, 9> kEditingKeys = {keys::Left,   keys::Right,   keys::End,       keys::CtrlEnd, keys::Insert,
                                                 keys::Delete, keys::Escape,  keys::Backspace, keys::Tab};

}  // namespace

std::string RandomPlayer::pollKey() {
  if (log_.keys() >= maxKeys_) throw ForcedEnd("out of keys");
  if (planned_.empty()) planAnswer();
  std::string key = std::move(planned_.front());
  planned_.pop_front();
  log_.key(key);
  return key;
}

void RandomPlayer::waitUntil(double deadline, bool wakeOnKey) {
  log_.wait();
  if (wakeOnKey) {
    if (log_.keys() < maxKeys_) return;
    throw ForcedEnd("out of keys");
  }
  if (std::isinf(deadline)) throw std::logic_error("a wait without end and without keys");
  clock_.advanceTo(deadline);
}

std::string RandomPlayer::question() const {
  std::string text;
  if (screen_ == nullptr) return text;
  for (int column = 1; column < screen_->cursorColumn(); ++column)
    text += static_cast<char>(screen_->cell(screen_->cursorRow(), column).character);
  return text;
}

void RandomPlayer::planAnswer() {
  const std::string asked = question();
  // A line question ends in "? " (its prompt and the editor's); a key question names its keys, as in
  // "(n, m or s)? ".
  if (asked.ends_with("? ") && !contains(asked, " or "))
    planLine(asked);
  else
    planKey(asked);
}

void RandomPlayer::planLine(const std::string& asked) {
  std::string text;
  if (chance(soupRate_)) {
    const int length = between(0, chance(0.1) ? 300 : 12);
    for (int i = 0; i < length; ++i) planned_.push_back(chance(0.3) ? kEditingKeys[between(0, 8)] : soupKey());
  } else if (contains(asked, "Which type")) {
    static const std::array<const char*, 6> kTypes = {"new", "retread", "N", "r", "", "snow"};
    text = kTypes[between(0, 5)];
  } else if (contains(asked, "Instructions")) {
    static const std::array<const char*, 6> kAnswers = {"no", "yes", "N", "y", "", "maybe"};
    text = kAnswers[between(0, 5)];
  } else {
    text = number(asked);
  }
  // Now and then the answer is typed with a slip and mended, or edited in the middle.
  if (!text.empty() && chance(0.1)) {
    const auto cut = static_cast<std::size_t>(between(0, static_cast<int>(text.size())));
    for (std::size_t i = 0; i < cut; ++i) planned_.push_back(std::string(1, text[i]));
    planned_.push_back("x");
    planned_.push_back(keys::Backspace);
    text.erase(0, cut);
  }
  for (const char c : text) planned_.push_back(std::string(1, c));
  planned_.push_back(keys::Enter);
}

std::string RandomPlayer::number(const std::string& asked) {
  // Out of every range: nothing, a word, a number too large for 16 bits or for a real, a negative one.
  if (chance(0.08)) {
    static const std::array<const char*, 9> kOdd = {"", "abc", "99999", "-32769", "1e39", "-5", "0", ".5", "32767"};
    return kOdd[between(0, 8)];
  }
  // Mostly near the limit, so that trips reach New York; now and then fast enough for the patrol.
  if (contains(asked, "How fast")) return std::to_string(chance(0.7) ? between(45, 62) : chance(0.7) ? between(20, 82) : between(0, 120));
  if (contains(asked, "pounds")) return std::to_string(chance(0.85) ? between(25000, 50000) : between(0, 90000));
  if (contains(asked, "hours")) return std::to_string(chance(0.85) ? between(0, 24) : between(0, 5000));
  if (contains(asked, "gallons")) return std::to_string(chance(0.85) ? between(0, 200) : between(0, 2000));
  if (contains(asked, "How many")) return chance(0.85) ? std::to_string(between(0, 3)) : "1.5";
  return std::to_string(between(-100, 100));
}

void RandomPlayer::planKey(const std::string& asked) {
  if (chance(soupRate_)) {
    planned_.push_back(soupKey());
    return;
  }
  // The keys a question names in brackets: "(Y or N)", "(1, 2, or 3)", "Press (Y) if ...".
  std::string offered;
  bool inBrackets = false;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const char c = asked[i];
    if (c == '(' || c == ')') inBrackets = c == '(';
    const bool alone = (i == 0 || !std::isalnum(static_cast<unsigned char>(asked[i - 1]))) &&
                       (i + 1 == asked.size() || !std::isalnum(static_cast<unsigned char>(asked[i + 1])));
    if (inBrackets && alone && std::isalnum(static_cast<unsigned char>(c))) offered += c;
  }
  if (!offered.empty()) {
    char key = offered[static_cast<std::size_t>(between(0, static_cast<int>(offered.size()) - 1))];
    if (chance(0.5)) key = static_cast<char>(std::islower(static_cast<unsigned char>(key)) ? std::toupper(key) : std::tolower(key));
    planned_.push_back(std::string(1, key));
    return;
  }
  // The keys that the key questions, the title and the pages take.
  static const std::string kAnswers = "   123nmsNMSyYnN\r";
  planned_.push_back(std::string(1, kAnswers[static_cast<std::size_t>(between(0, static_cast<int>(kAnswers.size()) - 1))]));
}

std::string RandomPlayer::soupKey() {
  if (chance(0.3)) return kExtendedKeys[static_cast<std::size_t>(between(0, static_cast<int>(kExtendedKeys.size()) - 1))];
  // Any character key; Ctrl+C never reaches the game (a front end ends the run with it).
  int byte = between(1, 255);
  if (byte == 3) byte = ' ';
  return std::string(1, static_cast<char>(byte));
}

}  // namespace haulaby::soak
