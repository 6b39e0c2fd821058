#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/audio_out.hpp"
#include "console/clock.hpp"
#include "console/console_events.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/keyboard.hpp"
#include "console/ports.hpp"
#include "console/print_item.hpp"
#include "console/screen.hpp"
#include "console/speaker.hpp"
#include "console/waiter.hpp"

namespace haulaby {

// The console services the game talks through: the text screen, the keyboard and the speaker, over
// the ports to the machine. The game cannot tell which machine is plugged in.
class Console {
 public:
  Console(Display& display, KeySource& keys, Clock& clock, AudioOut& audio, ConsoleEvents* events = nullptr);
  // The console over a machine's ports (the random source is the game's, not the console's).
  explicit Console(const Ports& ports) : Console(ports.display, ports.keys, ports.clock, ports.audio, ports.events) {}
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // The text screen.
  void clearScreen() { screen_.clear(); }
  void setColors(std::optional<int> foreground, std::optional<int> background = std::nullopt,
                 std::optional<int> border = std::nullopt) {
    screen_.setColors(foreground, background, border);
  }
  void moveCursor(int row, int column) { screen_.moveCursor(row, column); }
  void printLine(std::initializer_list<PrintItem> items = {}) { screen_.print(items, true); }
  void printOn(std::initializer_list<PrintItem> items) { screen_.print(items, false); }

  // The keyboard.
  void discardTypeAhead() { keyboard_.discardTypeAhead(); }
  std::string pollKey() { return keyboard_.pollKey(); }
  // `accepted`: the keys that answer the question (" " the space bar; empty: any key), for observers
  // only (see Keyboard).
  std::string waitForKey(std::string_view accepted = {}) { return keyboard_.waitForKey(accepted); }
  std::string readKey(std::string_view accepted = {}) { return keyboard_.readKey(accepted); }
  std::string pollKeyWithin(double seconds, std::string_view accepted = {}) {
    return keyboard_.pollKeyWithin(seconds, accepted);
  }
  void waitForSpace() { keyboard_.waitForSpace(); }
  std::string inputText(std::string_view prompt) { return keyboard_.inputText(prompt); }
  std::int16_t inputInteger(std::string_view prompt) { return keyboard_.inputInteger(prompt); }
  float inputReal(std::string_view prompt) { return keyboard_.inputReal(prompt); }
  void timedPause(float seconds) { keyboard_.timedPause(seconds); }
  // A short busy pause of the old game (an empty count to `count`): about a millisecond a count.
  void busyPause(int count);
  // The wall clock as a time of day in whole seconds (0..86399).
  int timeOfDaySeconds() { return static_cast<int>(waiter_.clock().timeOfDay()); }

  // The speaker.
  Speaker& speaker() { return speaker_; }
  void playTone(int frequency, float ticks) { speaker_.playTone(frequency, ticks); }
  void playMusic(std::string_view text) { speaker_.playMusic(text); }
  SoundMode soundMode() const { return speaker_.mode(); }

 private:
  ConsoleEvents* events_;
  Screen screen_;
  Waiter waiter_;
  Speaker speaker_;
  Keyboard keyboard_;
};

}  // namespace haulaby
