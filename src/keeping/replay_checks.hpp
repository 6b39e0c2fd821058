#pragma once

#include <cstddef>
#include <optional>

#include "console/console_events.hpp"
#include "console/ports.hpp"
#include "keeping/journal_difference.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/where_it_stood.hpp"
#include "replay/transcript.hpp"

namespace haulaby {

// The screen checks of a script (see journal_notes.hpp), verified while haulaby-replay plays it:
// hand play() to playScript as the program and screenWritten() as its screen hook. The run itself is
// the same with them or without. After it, firstFailure says which check did not hold first: its
// line, the keys read before it, where the game stood.
//
//   ReplayChecks checks(readJournalNotes(text));
//   playScript(script, std::cout, [&](const Ports& ports) { checks.play(ports); }, checks.screenWritten());
class ReplayChecks final : private ConsoleEvents {
 public:
  explicit ReplayChecks(JournalNotes notes) : notes_(std::move(notes)) {}
  ReplayChecks(const ReplayChecks&) = delete;
  ReplayChecks& operator=(const ReplayChecks&) = delete;

  // The game over the ports, with the checks listening.
  void play(const Ports& ports);
  // The transcript's screens: those before a key directive are checked.
  Transcript::ScreenWritten screenWritten();
  const std::optional<JournalDifference>& firstFailure() const { return failure_; }

 private:
  // A timed pause writes a screen of its own, which is no directive's.
  void pauseBegins(int) override { pausing_ = true; }
  void screenShown(const Screen& screen);

  JournalNotes notes_;
  WhereItStood where_;
  bool playing_ = false;
  bool pausing_ = false;
  std::size_t directives_ = 0;
  const std::size_t* keysRead_ = nullptr;
  std::optional<JournalDifference> failure_;
};

}  // namespace haulaby
