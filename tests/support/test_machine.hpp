#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/audio_out.hpp"
#include "console/console.hpp"
#include "console/console_events.hpp"
#include "console/random_source.hpp"
#include "game/prompts.hpp"
#include "replay/virtual_clock.hpp"
#include "replay/virtual_display.hpp"
#include "replay/virtual_keys.hpp"

namespace haulaby::test {

// The replay's keyboard, with ways to type for a test. Reading or waiting for a key with nothing left
// to type ends the run (ForcedEnd "out of keys"), as in a replay.
class TestKeys final : public VirtualKeys {
 public:
  using VirtualKeys::VirtualKeys;

  // Keys that arrive only when the game reads the keyboard (never lost to a discard of type-ahead).
  void type(const std::string& text);      // one key per character
  void typeKey(const std::string& key);    // one key, e.g. keys::Up
  void typeLine(const std::string& text);  // the characters, then Enter
  // Keys already in the keyboard queue (a discard of type-ahead drops them).
  void typeAhead(const std::string& text);
  std::size_t keysLeft() const { return scriptedWaiting() + typedAhead(); }
};

// Everything the game asked of the speaker, as the transcript writes it ("tone 1109 7.9375",
// "tone stop", "mode background"), and the pauses ("pause 2").
class EventLog final : public ConsoleEvents {
 public:
  void toneRequested(int frequency, int lengthIn32ndTicks) override;
  void toneStopped() override;
  void modeSet(SoundMode mode) override;
  void pauseBegins(int seconds) override { lines.push_back("pause " + std::to_string(seconds)); }
  std::vector<std::string> tones() const;   // only the tone lines
  std::vector<std::string> pauses() const;  // only the pause lines
  std::vector<std::string> lines;
};

// Random values given by the test. Unlike the replay's source it never falls back on the game's own
// generator and never ends a run: a test gives exactly the values it means the game to draw, a draw
// beyond them fails the test where it happens (and returns 0), and seeds are only noted.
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
// The wall clock reads `startOfDay` (seconds since midnight) at steady time 0.
template <typename DisplayType>
struct BasicTestMachine {
  explicit BasicTestMachine(double startOfDay = 12 * 3600.0) : clock(startOfDay) {}

  VirtualClock clock;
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

using TestMachine = BasicTestMachine<VirtualDisplay>;

}  // namespace haulaby::test
