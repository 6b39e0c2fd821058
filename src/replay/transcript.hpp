#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "console/clock.hpp"
#include "console/console_events.hpp"
#include "console/screen.hpp"
#include "replay/screen_rows.hpp"
#include "replay/script_listener.hpp"

namespace haulaby {

// A tone length of n/32 ticks as its exact decimal number, without trailing zeros ("2.28125", "0.5", "4").
std::string formatTickLength(int lengthIn32ndTicks);

// What the game asked of the speaker, as a transcript writes it (without the line end): "tone 1109
// 7.9375", "tone stop", "mode background".
std::string toneRecord(int frequency, int lengthIn32ndTicks);
inline constexpr std::string_view kToneStopRecord = "tone stop";
std::string_view modeRecord(SoundMode mode);

// Writes the transcript of a run: a screen each time a directive's first key is about to reach the
// game, when a timed pause begins and at the end; every tone and mode the game asks the speaker for;
// and the end line. Nothing in it depends on addresses or real time.
class Transcript final : public ConsoleEvents, public ScriptListener {
 public:
  Transcript(std::ostream& out, Clock& clock) : out_(out), clock_(clock) {}

  // Called with every screen as it is written: its number (from 1, as in the transcript), the screen,
  // and the cursor the player sees at that moment. For programs that show a moment of a run.
  using ScreenWritten = std::function<void(int number, const Screen& screen, CursorShape cursor)>;
  void onScreenWritten(ScreenWritten hook) { screenWritten_ = std::move(hook); }

  // The screen to show is the one of the console that reports here.
  void consoleOpened(const Screen& screen) override { screen_ = &screen; }
  // The final screen is written after the console is gone (an end forced by the script unwinds
  // through it first), so the transcript keeps the last one.
  void consoleClosing(const Screen& screen) override;
  void keyAwaited(CursorShape cursor) override { cursor_ = cursor; }

  void toneRequested(int frequency, int lengthIn32ndTicks) override;
  void toneStopped() override;
  void modeSet(SoundMode mode) override;
  void pauseBegins(int seconds) override;
  // The first key of a keys, line or key directive is about to reach the game: the screen before it.
  void directiveBegins(std::string_view directive) override;
  // What a directive puts into force shows in the screens that follow, not here.
  void effectsBegin(const ScriptEffects&) override {}

  // The final screen and the end line ("=== end: farewell").
  void end(std::string_view how);

 private:
  void writeScreen(std::string_view when, CursorShape cursor);

  std::ostream& out_;
  Clock& clock_;
  const Screen* screen_ = nullptr;
  std::optional<Screen> closedScreen_;
  int screens_ = 0;
  ScreenRows rows_;
  CursorShape cursor_ = CursorShape::Hidden;  // as the last key wait shows it
  ScreenWritten screenWritten_;
};

}  // namespace haulaby
