#include "replay/screen_rows.hpp"

#include <cstring>
#include <string>

#include "console/cp437.hpp"

namespace haulaby {

namespace {

constexpr char kColourDigits[] = "0123456789abcdefghijklmnopqrstuv";

// Every code page 437 byte as its UTF-8 text (at most three bytes), made once: a screen holds two
// thousand of them. Each is copied whole, of which `size` bytes count.
struct Utf8Glyph {
  char bytes[3] = {};
  std::uint8_t size = 0;
};

const Utf8Glyph* utf8Glyphs() {
  static const std::array<Utf8Glyph, 256> glyphs = [] {
    std::array<Utf8Glyph, 256> table;
    for (int byte = 0; byte < 256; ++byte) {
      const std::string text = cp437ToUtf8(std::string(1, static_cast<char>(byte)));
      table[byte].size = static_cast<std::uint8_t>(text.copy(table[byte].bytes, sizeof table[byte].bytes));
    }
    return table;
  }();
  return glyphs.data();
}

// Rows of cells compared eight bytes at a time, which the baseline compiler makes far quicker than
// cell by cell (or memcmp, a loop of bytes).
static_assert(sizeof(Cell) == 3 && sizeof(std::array<Cell, kColumns>) == 3 * kColumns && 3 * kColumns % 8 == 0);
bool sameCells(const std::array<Cell, kColumns>& a, const std::array<Cell, kColumns>& b) {
  const auto* left = reinterpret_cast<const unsigned char*>(a.data());
  const auto* right = reinterpret_cast<const unsigned char*>(b.data());
  for (std::size_t i = 0; i < sizeof a; i += 8) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, left + i, 8);
    std::memcpy(&y, right + i, 8);
    if (x != y) return false;
  }
  return true;
}

// The most a screen's rows take.
constexpr std::size_t kMostBytes = kRows * ((1 + 3 * kColumns + 2) + 2 * (3 + kColumns + 1));

}  // namespace

void ScreenRows::write(const Screen& screen, std::ostream& out) {
  const Utf8Glyph* glyphs = utf8Glyphs();
  for (int number = 1; number <= kRows; ++number) {
    const std::array<Cell, kColumns>& cells = screen.cells(number);
    Row& row = rows_[static_cast<std::size_t>(number - 1)];
    if (row.textSize != 0 && sameCells(row.cells, cells)) continue;
    row.cells = cells;
    char* text = row.text.data();
    char* foreground = row.foreground.data();
    char* background = row.background.data();
    *text++ = '|';
    std::memcpy(foreground, "fg ", 3);
    std::memcpy(background, "bg ", 3);
    foreground += 3;
    background += 3;
    for (const Cell& cell : cells) {
      // Three stores and no branch: the bytes beyond the glyph are overwritten by what follows it.
      const Utf8Glyph& glyph = glyphs[cell.character];
      text[0] = glyph.bytes[0];
      text[1] = glyph.bytes[1];
      text[2] = glyph.bytes[2];
      text += glyph.size;
      *foreground++ = kColourDigits[cell.foreground & 31];
      *background++ = kColourDigits[cell.background & 31];
    }
    *text++ = '|';
    *text++ = '\n';
    *foreground = '\n';
    *background = '\n';
    row.textSize = static_cast<std::size_t>(text - row.text.data());
  }

  std::array<char, kMostBytes> all;
  char* end = all.data();
  for (const Row& row : rows_) end = static_cast<char*>(std::memcpy(end, row.text.data(), row.textSize)) + row.textSize;
  for (const Row& row : rows_) end = static_cast<char*>(std::memcpy(end, row.foreground.data(), row.foreground.size())) + row.foreground.size();
  for (const Row& row : rows_) end = static_cast<char*>(std::memcpy(end, row.background.data(), row.background.size())) + row.background.size();
  out.write(all.data(), end - all.data());
}

}  // namespace haulaby
