#include "replay/transcript.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "console/cp437.hpp"
#include "replay/shown_text.hpp"

namespace haulaby {

namespace {

char colourDigit(int colour) { return "0123456789abcdefghijklmnopqrstuv"[colour & 31]; }

// Every code page 437 byte as its UTF-8 text (at most three bytes), made once: a screen writes two
// thousand of them.
struct Utf8Glyph {
  std::array<char, 3> bytes{};
  std::uint8_t size = 0;
};

const std::array<Utf8Glyph, 256>& utf8Glyphs() {
  static const std::array<Utf8Glyph, 256> glyphs = [] {
    std::array<Utf8Glyph, 256> table;
    for (int byte = 0; byte < 256; ++byte) {
      const std::string text = cp437ToUtf8(std::string(1, static_cast<char>(byte)));
      table[byte].size = static_cast<std::uint8_t>(text.copy(table[byte].bytes.data(), table[byte].bytes.size()));
    }
    return table;
  }();
  return glyphs;
}

// The rows of a screen as a transcript writes them, text and colours, at most this long.
constexpr std::size_t kMostRowBytes = kRows * (1 + 3 * kColumns + 2) + 2 * kRows * (3 + kColumns + 1);

}  // namespace

std::string formatTickLength(int lengthIn32ndTicks) {
  std::string text = std::to_string(lengthIn32ndTicks / 32);
  const int fraction = lengthIn32ndTicks % 32;
  if (fraction == 0) return text;
  // k/32 = (k * 3125) / 100000: five decimal places hold every such fraction exactly.
  std::string digits = std::to_string(fraction * 3125);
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

// The rows are put together in a buffer and written in one piece: a run writes thousands of screens,
// and a stream's (or a string's) work for every character was most of a replay's time.
void Transcript::writeScreen(std::string_view when, CursorShape cursor) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", clock_.now());
  out_ << "=== screen " << ++screens_ << ' ' << when << " at " << seconds << " s\n";
  if (screen_ == nullptr) return;
  const Screen& screen = *screen_;
  const auto& glyphs = utf8Glyphs();
  std::array<char, kMostRowBytes> rows;
  char* end = rows.data();
  for (int row = 1; row <= kRows; ++row) {
    *end++ = '|';
    for (const Cell& cell : screen.cells(row)) {
      const Utf8Glyph& glyph = glyphs[cell.character];
      for (std::uint8_t i = 0; i < glyph.size; ++i) *end++ = glyph.bytes[i];
    }
    *end++ = '|';
    *end++ = '\n';
  }
  for (const char* kind : {"fg ", "bg "}) {
    const bool foreground = kind[0] == 'f';
    for (int row = 1; row <= kRows; ++row) {
      end = std::copy(kind, kind + 3, end);
      for (const Cell& cell : screen.cells(row)) *end++ = colourDigit(foreground ? cell.foreground : cell.background);
      *end++ = '\n';
    }
  }
  out_.write(rows.data(), end - rows.data());
  out_ << "cursor " << screen.cursorRow() << ' ' << screen.cursorColumn() << " border " << screen.borderColor()
       << '\n';
  if (screenWritten_) screenWritten_(screens_, screen, cursor);
}

}  // namespace haulaby
