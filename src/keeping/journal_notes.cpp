/*
 * Writes and reads the notes that stand in a script's comment lines, and computes the checksum
 * that a screen note carries. The writing functions and readNote share one prefix and must agree
 * on the format: a seed in decimal, a checksum in 16 hexadecimal digits. The notes are built
 * without the '#', and readNote expects it already taken off.
 */
#include "keeping/journal_notes.hpp"

#include <charconv>
#include <cstdio>

#include "console/screen.hpp"

namespace haulaby {

namespace {

constexpr std::string_view kNotePrefix = "haulaby ";

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

template <typename Number>
bool wholeNumber(std::string_view text, Number& value, int base = 10) {
  // The number must fill the whole text: "58x" stops from_chars before the end and is refused, and
  // so is 70000 for a 16-bit seed.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string_view journalWriter() { return "haulaby " HAULABY_VERSION; }

std::string journalHead() {
  return std::string(journalWriter()) +
         " journal: a game as it is played; haulaby-replay FILE plays it again, haulaby --continue FILE goes on";
}

std::string recordingHead() {
  return std::string(journalWriter()) + " recorded this game; haulaby-replay FILE plays it again";
}

std::string seedNote(std::int16_t seed) { return std::string(kNotePrefix) + "seed " + std::to_string(seed); }

std::string screenNote(const Screen& screen) {
  // Sixteen digits and the closing null. The leading zeros matter, since readNote accepts exactly
  // 16 digits.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(screenChecksum(screen)));
  return std::string(kNotePrefix) + "screen " + digits;
}

// FNV-1a over the cells and the cursor: a few instructions a cell, and any change of one cell changes it.
std::uint64_t screenChecksum(const Screen& screen) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](unsigned value) {
    hash ^= value & 0xFF;
    hash *= 1099511628211ull;
  };
  // The order of cells and fields is part of the checksum: changing it makes the screen checks in
  // journals already written fail.
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.cell(row, column);
      mix(cell.character);
      mix(cell.foreground);
      mix(cell.background);
    }
  }
  mix(static_cast<unsigned>(screen.cursorRow()));
  mix(static_cast<unsigned>(screen.cursorColumn()));
  mix(static_cast<unsigned>(screen.borderColor()));
  return hash;
}

Note readNote(std::string_view comment) {
  std::string_view text = trimmed(comment);
  if (!text.starts_with(kNotePrefix)) return {};
  text.remove_prefix(kNotePrefix.size());
  const std::size_t blank = text.find(' ');
  const std::string_view word = text.substr(0, blank);
  const std::string_view rest = blank == std::string_view::npos ? std::string_view() : trimmed(text.substr(blank));
  Note note;
  if (word == "seed" && wholeNumber(rest, note.seed)) {
    note.kind = Note::Kind::Seed;
  } else if (word == "screen" && rest.size() == 16 && wholeNumber(rest, note.checksum, 16)) {
    note.kind = Note::Kind::Screen;
  } else if (!word.empty() && word.front() >= '0' && word.front() <= '9') {
    // A word that starts with a digit is taken as a version: "haulaby 1.0.0 journal: ..." gives
    // the writer "haulaby 1.0.0".
    note.kind = Note::Kind::Head;
    note.writer = std::string(kNotePrefix) + std::string(word);
  }
  return note;
}

}  // namespace haulaby
