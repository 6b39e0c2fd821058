#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/audio_out.hpp"
#include "console/clock.hpp"
#include "console/console.hpp"
#include "console/console_events.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/random_source.hpp"
#include "game/prompts.hpp"

namespace haulaby::test {

// A clock that only moves when the machine waits.
class TestClock final : public Clock {
 public:
  double now() override { return now_; }
  double timeOfDay() override;
  void advanceTo(double t) {
    if (t > now_) now_ = t;
  }
  double startOfDay = 12 * 3600.0;  // the wall clock reads 12:00:00 at steady time 0

 private:
  double now_ = 0;
};

// Keys typed in advance. Reading or waiting with nothing left to type ends the run (ForcedEnd), as a
// replay script that ran out of keys does.
class TestKeys final : public KeySource {
 public:
  explicit TestKeys(TestClock& clock) : clock_(clock) {}
  std::string pollKey() override;
  void discardTypeAhead() override;
  void waitUntil(double deadline, bool wakeOnKey) override;

  // Keys that arrive only when the game reads the keyboard (never lost to a discard of type-ahead).
  void type(const std::string& text);          // one key per character
  void typeKey(const std::string& key);        // one key, e.g. keys::Up
  void typeLine(const std::string& text);      // the characters, then Enter
  // Keys already in the keyboard queue (a discard of type-ahead drops them).
  void typeAhead(const std::string& text);
  std::size_t keysLeft() const { return scripted_.size() + queue_.size(); }

 private:
  TestClock& clock_;
  std::deque<std::string> scripted_;
  std::deque<std::string> queue_;
};

class NullDisplay final : public Display {
 public:
  void present(const Screen&, CursorShape cursor) override {
    ++presentations;
    lastCursor = cursor;
  }
  int presentations = 0;
  CursorShape lastCursor = CursorShape::Hidden;
};

// Everything the game asked of the speaker, as the transcript writes it ("tone 1109 7.9375",
// "tone stop", "mode background"), and the pauses ("pause 2").
class EventLog final : public ConsoleEvents {
 public:
  void toneRequested(int frequency, int lengthIn32ndTicks) override;
  void toneStopped() override { lines.push_back("tone stop"); }
  void modeSet(SoundMode mode) override {
    lines.push_back(mode == SoundMode::Background ? "mode background" : "mode foreground");
  }
  void pauseBegins(int seconds) override { lines.push_back("pause " + std::to_string(seconds)); }
  std::vector<std::string> tones() const;   // only the tone lines
  std::vector<std::string> pauses() const;  // only the pause lines
  std::vector<std::string> lines;
};

// Random values given by the test; a draw beyond them fails the test and returns 0.
class TestRandom final : public RandomSource {
 public:
  float next() override;
  void seed(std::int16_t value) override { seeds.push_back(value); }
  void give(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
  std::size_t valuesLeft() const { return values_.size(); }
  int drawn = 0;
  std::vector<std::int16_t> seeds;

 private:
  std::deque<float> values_;
};

// Row `row` of a screen as text, trailing blanks removed.
std::string trimmedRow(const Screen& screen, int row);
// Rows first..last of a screen joined with "\n", trailing blanks of each removed.
std::string trimmedRows(const Screen& screen, int first, int last);

// A whole virtual machine with a console and a game on it, showing its screens on `DisplayType`.
template <typename DisplayType>
struct BasicTestMachine {
  TestClock clock;
  TestKeys keys{clock};
  DisplayType display;
  SilentAudio audio;
  EventLog events;
  TestRandom random;
  Console console{display, keys, clock, audio, &events};
  Game game{console, random};

  std::string row(int row) const { return trimmedRow(console.screen(), row); }
  std::string rows(int first, int last) const { return trimmedRows(console.screen(), first, last); }
  // The foreground colour of a cell.
  int fg(int row, int column) const { return console.screen().cell(row, column).foreground; }
};

using TestMachine = BasicTestMachine<NullDisplay>;

}  // namespace haulaby::test
