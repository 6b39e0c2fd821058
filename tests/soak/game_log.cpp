#include "soak/game_log.hpp"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "console/cp437.hpp"
#include "console/keys.hpp"

namespace haulaby::soak {

namespace {

// The script's name of an extended key or of a control key that its text cannot hold; "" for others.
std::string_view keyName(const std::string& key) {
  struct Named {
    const std::string& key;
    std::string_view name;
  };
  static const Named kNames[] = {
      {keys::Up, "Up"},         {keys::Down, "Down"},         {keys::Left, "Left"},       {keys::Right, "Right"},
      {keys::Home, "Home"},     {keys::End, "End"},           {keys::PageUp, "PgUp"},     {keys::PageDown, "PgDn"},
      {keys::Insert, "Ins"},    {keys::Delete, "Del"},        {keys::CtrlHome, "CtrlHome"}, {keys::CtrlEnd, "CtrlEnd"},
      {keys::CtrlLeft, "CtrlLeft"}, {keys::CtrlRight, "CtrlRight"}, {keys::CtrlEnter, "CtrlEnter"},
  };
  for (const Named& named : kNames)
    if (named.key == key) return named.name;
  static const std::string kFunctionNames[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
  for (int n = 1; n <= 10; ++n)
    if (keys::function(n) == key) return kFunctionNames[n - 1];
  return {};
}

// One key as text of a keys directive.
std::string keyText(char key) {
  switch (key) {
    case '\r': return "\\r";
    case '\x1b': return "\\e";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case ' ': return "\\s";
    case '\\': return "\\\\";
    default: break;
  }
  const auto byte = static_cast<std::uint8_t>(key);
  if (byte < 0x80) return std::string(1, key);
  return cp437ToUtf8(std::string(1, key));
}

}  // namespace

void GameLog::step() {
  if (++stepsSinceKey_ > kMostStepsWithoutKey)
    throw Broken("the game drew and waited " + std::to_string(kMostStepsWithoutKey) + " times without reading a key");
}

void GameLog::key(const std::string& key) {
  entries_.push_back({true, key, 0});
  ++keys_;
  stepsSinceKey_ = 0;
}

void GameLog::value(float value) {
  step();
  entries_.push_back({false, {}, value});
}

void GameLog::wait() { step(); }

std::string GameLog::script() const {
  std::ostringstream out;
  const int seconds = static_cast<int>(startOfDay_);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  out << "# A soak game, every key and every random value as the game was given them.\n"
      << "clock " << clock << "\nstrict\n";
  std::string typed;  // keys of the keys directive being gathered
  auto endKeys = [&] {
    if (!typed.empty()) out << "keys " << typed << '\n';
    typed.clear();
  };
  bool inValues = false;
  for (const Entry& entry : entries_) {
    if (!entry.isKey) {
      endKeys();
      if (!inValues) out << "random";
      inValues = true;
      char value[32];
      // Nine significant digits read back as the same single-precision value.
      std::snprintf(value, sizeof value, " %.9g", static_cast<double>(entry.value));
      out << value;
      continue;
    }
    if (inValues) out << '\n';
    inValues = false;
    if (const std::string_view name = keyName(entry.key); !name.empty()) {
      endKeys();
      out << "key " << name << '\n';
    } else {
      typed += keyText(entry.key[0]);
    }
  }
  if (inValues) out << '\n';
  endKeys();
  return out.str();
}

}  // namespace haulaby::soak
