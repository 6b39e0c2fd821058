/*
 * Feeds a test's machine and reads back what it did. Typed text becomes one key per character,
 * sound events become text lines that are filtered by their first word, and random values are
 * served from a queue in the order given.
 */
#include "support/test_machine.hpp"

#include <gtest/gtest.h>

#include "replay/transcript.hpp"

namespace haulaby::test {

void TestKeys::type(const std::string& text) {
  // A key whose string has several characters would be split into separate keys here; it has to go
  // through typeKey whole.
  for (char c : text) typeKey(std::string(1, c));
}
void TestKeys::typeKey(const std::string& key) {
  ScriptedKey scripted;
  scripted.key = key;
  script(std::move(scripted));
}
void TestKeys::typeLine(const std::string& text) {
  type(text);
  typeKey("\r");
}
void TestKeys::typeAhead(const std::string& text) {
  for (char c : text) VirtualKeys::typeAhead(std::string(1, c));
}

void EventLog::toneRequested(int frequency, int lengthIn32ndTicks) {
  lines.push_back(toneRecord(frequency, lengthIn32ndTicks));
}
void EventLog::toneStopped() { lines.emplace_back(kToneStopRecord); }
void EventLog::modeSet(SoundMode mode) { lines.emplace_back(modeRecord(mode)); }

std::vector<std::string> EventLog::tones() const {
  std::vector<std::string> result;
  for (const auto& line : lines)
    if (line.rfind("tone ", 0) == 0) result.push_back(line);
  return result;
}

std::vector<std::string> EventLog::pauses() const {
  std::vector<std::string> result;
  for (const auto& line : lines)
    if (line.rfind("pause ", 0) == 0) result.push_back(line);
  return result;
}

float TestRandom::next() {
  // Counted before the check, so that with two values given the failure names draw 3.
  ++drawn;
  if (values_.empty()) {
    // This records a failure without leaving the function, so a value must still be returned.
    ADD_FAILURE() << "draw " << drawn << " found no random value left";
    return 0;
  }
  float value = values_.front();
  values_.pop_front();
  return value;
}

std::string trimmedRow(const Screen& screen, int row) {
  std::string text = screen.rowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string trimmedRows(const Screen& screen, int first, int last) {
  std::string result;
  for (int r = first; r <= last; ++r) {
    // The break goes before every row but the first, so blank rows keep their place in the result
    // and no break trails.
    if (r > first) result += '\n';
    result += trimmedRow(screen, r);
  }
  return result;
}

}  // namespace haulaby::test
