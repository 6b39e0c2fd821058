#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "console/screen.hpp"
#include "flow/game_state.hpp"
#include "support/test_machine.hpp"

namespace haulaby::test {

// The tables and starting values a trip has on the road, as the trip initialisation and the loading leave them.
inline void prepareRoadTrip(GameState& s) {
  s.moneyFormatWhole = "$#,###";
  s.moneyFormatCents = "$#,###.##";
  s.ordinalWord = {"", "first", "second", "third", "fourth"};
  s.dayName = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  s.offenseColor = 11;
  s.expenses = 190;
  s.speedLimit = 55;
  s.speedLimitColor = 15;
  s.hoursElapsed = 1;
  s.hoursAwake = 3;
  s.hoursSlept = 7;
  s.fuel = 190;
  s.fuelGauge = 190;
  s.tireWear = 10;
  s.spareTires = 1;
  s.nextWaypoint = 1;
  s.cargoType = 2;
}

// The timed pauses the game asked for, in order ("pause 4").
inline std::vector<std::string> pausesOf(const EventLog& log) {
  std::vector<std::string> result;
  for (const auto& line : log.lines)
    if (line.rfind("pause ", 0) == 0) result.push_back(line);
  return result;
}

// A display that keeps every screen it was shown, so a test can see a line that a later clear wiped.
class RecordingDisplay final : public Display {
 public:
  void present(const Screen& screen, CursorShape) override {
    std::vector<std::string> rows;
    for (int r = 1; r <= kRows; ++r) {
      std::string text = screen.rowText(r);
      while (!text.empty() && text.back() == ' ') text.pop_back();
      rows.push_back(text);
    }
    shown.push_back(std::move(rows));
  }

  // Whether one presentation showed these rows ("\n" between them) one under the other.
  bool showed(const std::string& lines) const {
    std::vector<std::string> wanted;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = lines.find('\n', start);
      wanted.push_back(lines.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    for (const auto& rows : shown)
      for (std::size_t first = 0; first + wanted.size() <= rows.size(); ++first)
        if (std::equal(wanted.begin(), wanted.end(), rows.begin() + static_cast<std::ptrdiff_t>(first))) return true;
    return false;
  }

  // Whether any presentation showed a row that begins with this text.
  bool showedRowStarting(const std::string& prefix) const {
    for (const auto& rows : shown)
      for (const auto& row : rows)
        if (row.rfind(prefix, 0) == 0) return true;
    return false;
  }

  std::vector<std::vector<std::string>> shown;
};

// The test machine with a recording display.
struct WatchedMachine {
  TestClock clock;
  TestKeys keys{clock};
  RecordingDisplay display;
  SilentAudio audio;
  EventLog events;
  TestRandom random;
  Console console{display, keys, clock, audio, &events};
  Game game{console, random};

  std::string row(int r) const {
    std::string text = console.screen().rowText(r);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

}  // namespace haulaby::test
