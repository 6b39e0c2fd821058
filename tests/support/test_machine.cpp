#include "support/test_machine.hpp"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "console/forced_end.hpp"

namespace haulaby::test {

double TestClock::timeOfDay() { return std::fmod(startOfDay + now_, 86400.0); }

std::string TestKeys::pollKey() {
  if (queue_.empty() && !scripted_.empty()) {
    queue_.push_back(scripted_.front());
    scripted_.pop_front();
  }
  // As in a replay: a read of the keyboard with nothing typed and nothing left to type ends the run.
  if (queue_.empty()) throw ForcedEnd("out of keys");
  std::string key = queue_.front();
  queue_.pop_front();
  return key;
}

void TestKeys::discardTypeAhead() { queue_.clear(); }

void TestKeys::waitUntil(double deadline, bool wakeOnKey) {
  if (wakeOnKey && keysLeft() > 0) return;
  if (wakeOnKey && deadline == kForever) throw ForcedEnd("out of keys");
  clock_.advanceTo(deadline);
}

void TestKeys::type(const std::string& text) {
  for (char c : text) scripted_.push_back(std::string(1, c));
}
void TestKeys::typeKey(const std::string& key) { scripted_.push_back(key); }
void TestKeys::typeLine(const std::string& text) {
  type(text);
  scripted_.push_back("\r");
}
void TestKeys::typeAhead(const std::string& text) {
  for (char c : text) queue_.push_back(std::string(1, c));
}

void EventLog::toneRequested(int frequency, int lengthIn32ndTicks) {
  std::ostringstream line;
  line << "tone " << frequency << ' ';
  const int whole = lengthIn32ndTicks / 32;
  int fraction = lengthIn32ndTicks % 32;
  line << whole;
  if (fraction != 0) {
    line << '.';
    // n/32 is an exact decimal of at most 5 digits.
    int digits = fraction * 3125;  // fraction/32 = digits/100000
    std::string text = std::to_string(digits);
    text = std::string(5 - text.size(), '0') + text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    line << text;
  }
  lines.push_back(line.str());
}

std::vector<std::string> EventLog::tones() const {
  std::vector<std::string> result;
  for (const auto& line : lines)
    if (line.rfind("tone ", 0) == 0) result.push_back(line);
  return result;
}

float TestRandom::next() {
  ++drawn;
  if (values_.empty()) {
    ADD_FAILURE() << "draw " << drawn << " found no random value left";
    return 0;
  }
  float value = values_.front();
  values_.pop_front();
  return value;
}

std::vector<std::string> EventLog::pauses() const {
  std::vector<std::string> result;
  for (const auto& line : lines)
    if (line.rfind("pause ", 0) == 0) result.push_back(line);
  return result;
}

std::string trimmedRow(const Screen& screen, int row) {
  std::string text = screen.rowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string trimmedRows(const Screen& screen, int first, int last) {
  std::string result;
  for (int r = first; r <= last; ++r) {
    if (r > first) result += '\n';
    result += trimmedRow(screen, r);
  }
  return result;
}

}  // namespace haulaby::test
