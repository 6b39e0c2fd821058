/*
 * Turns console events into transcript lines in the order they arrive. Tones and modes are one
 * line each, while pauses, directives and the end go through writeScreen(), which numbers the
 * screen and stamps it with the clock. The screen is borrowed from the open console until that
 * closes, when a copy takes its place, so end() can come later.
 */
#include "replay/transcript.hpp"

#include <cstdio>

#include "replay/shown_text.hpp"

namespace haulaby {

std::string formatTickLength(int lengthIn32ndTicks) {
  std::string text = std::to_string(lengthIn32ndTicks / 32);
  const int fraction = lengthIn32ndTicks % 32;
  if (fraction == 0) return text;
  // k/32 = (k * 3125) / 100000: five decimal places hold every such fraction exactly.
  std::string digits = std::to_string(fraction * 3125);
  // Puts back leading zeros the integer lost: 1/32 gives 3125, which must read .03125 and not
  // .3125.
  digits.insert(0, 5 - digits.size(), '0');
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

std::string toneRecord(int frequency, int lengthIn32ndTicks) {
  return "tone " + std::to_string(frequency) + ' ' + formatTickLength(lengthIn32ndTicks);
}

std::string_view modeRecord(SoundMode mode) {
  return mode == SoundMode::Background ? "mode background" : "mode foreground";
}

void Transcript::consoleClosing(const Screen& screen) {
  // Told apart by address: a console other than the one shown may close without changing what is
  // shown.
  if (screen_ != &screen) return;
  closedScreen_ = screen;
  screen_ = &*closedScreen_;
}

void Transcript::toneRequested(int frequency, int lengthIn32ndTicks) {
  out_ << toneRecord(frequency, lengthIn32ndTicks) << '\n';
}

void Transcript::toneStopped() { out_ << kToneStopRecord << '\n'; }

void Transcript::modeSet(SoundMode mode) { out_ << modeRecord(mode) << '\n'; }

// A timed pause shows no cursor; a directive's first key and the end find the game where its last
// key wait left it.
void Transcript::pauseBegins(int seconds) {
  writeScreen("before pause " + std::to_string(seconds), CursorShape::Hidden);
}

void Transcript::directiveBegins(std::string_view directive) {
  writeScreen("before " + shownText(directive), cursor_);
}

void Transcript::end(std::string_view how) {
  writeScreen("at end", cursor_);
  out_ << "=== end: " << how << '\n';
  out_.flush();
}

void Transcript::writeScreen(std::string_view when, CursorShape cursor) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", clock_.now());
  out_ << "=== screen " << ++screens_ << ' ' << when << " at " << seconds << " s\n";
  // With no console opened yet, the heading stands alone; its number is used up and the hook is
  // not called.
  if (screen_ == nullptr) return;
  const Screen& screen = *screen_;
  rows_.write(screen, out_);
  out_ << "cursor " << screen.cursorRow() << ' ' << screen.cursorColumn() << " border " << screen.borderColor()
       << '\n';
  if (screenWritten_) screenWritten_(screens_, screen, cursor);
}

}  // namespace haulaby
