/*
 * Keeps a text screen in memory: characters land in a cell array at the cursor, in the current
 * colours, and a watcher, if set, is told. Print items become text according to their type and
 * pass through the fit rule or go straight to the character writer, which advances the cursor and
 * breaks the line past the last column. Colour changes affect later writes only.
 */
#include "console/screen.hpp"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "console/cp437.hpp"
#include "console/number_format.hpp"

namespace haulaby {

namespace {

// The game never asks for a position or colour outside the screen's ranges; clamping keeps a stray
// request from reaching outside the cell array.
int clampTo(int value, int low, int high) { return std::clamp(value, low, high); }

}  // namespace

Screen::Screen() = default;

const Cell& Screen::cell(int row, int column) const {
  return cells_[clampTo(row, 1, kRows) - 1][clampTo(column, 1, kColumns) - 1];
}

void Screen::clear() {
  const Cell blank{' ', static_cast<std::uint8_t>(textColor_), static_cast<std::uint8_t>(paperColor_)};
  for (auto& row : cells_) row.fill(blank);
  cursorRow_ = 1;
  cursorColumn_ = 1;
  if (watcher_.events != nullptr) watcher_.events->screenCleared();
}

void Screen::setColors(std::optional<int> foreground, std::optional<int> background,
                       std::optional<int> border) {
  if (foreground) textColor_ = clampTo(*foreground, 0, 31);
  if (background) paperColor_ = clampTo(*background, 0, 7);
  if (border) borderColor_ = clampTo(*border, 0, 15);
}

void Screen::moveCursor(int row, int column) {
  cursorRow_ = clampTo(row, 1, kRows);
  cursorColumn_ = clampTo(column, 1, kColumns);
}

void Screen::writeCharacter(std::uint8_t character) {
  Cell& cell = cells_[cursorRow_ - 1][cursorColumn_ - 1];
  cell = Cell{character, static_cast<std::uint8_t>(textColor_), static_cast<std::uint8_t>(paperColor_)};
  // Reported before the cursor moves: a character in column 80 of row 24 scrolls the screen at
  // once, and the watcher must hear its position first.
  if (watcher_.events != nullptr) watcher_.events->characterWritten(cursorRow_, cursorColumn_, cell);
  if (++cursorColumn_ > kColumns) lineBreak();
}

void Screen::lineBreak() {
  cursorColumn_ = 1;
  // Row 25 lies outside the scrolling area: a break there scrolls rows 1..24 like one on row 24.
  if (cursorRow_ < kRows - 1) {
    ++cursorRow_;
    return;
  }
  // Array indexes 1..23 move to 0..22, so row 25 (index 24) keeps its text. Copying forwards is
  // sound here because the destination starts before the source.
  std::move(cells_.begin() + 1, cells_.begin() + (kRows - 1), cells_.begin());
  const Cell blank{' ', static_cast<std::uint8_t>(textColor_), static_cast<std::uint8_t>(paperColor_)};
  cells_[kRows - 2].fill(blank);
  cursorRow_ = kRows - 1;
  if (watcher_.events != nullptr) watcher_.events->screenScrolled();
}

void Screen::writeText(std::string_view cp437) {
  for (char c : cp437) writeCharacter(static_cast<std::uint8_t>(c));
}

void Screen::writeFitted(std::string_view cp437) {
  const int length = static_cast<int>(cp437.size());
  // From column 76 five characters still fit (81 - 76), while six start a new line. At column 1 a
  // break would gain nothing, so longer text simply wraps.
  if (length > kColumns + 1 - cursorColumn_ && cursorColumn_ > 1) lineBreak();
  writeText(cp437);
}

void Screen::tabTo(int n) {
  // Columns wrap at 80: 81 gives 1, and 0 or less also gives 1. A cursor already past the target
  // goes to the next line, and the blanks overwrite what they cross.
  const int target = (std::max(n, 1) - 1) % kColumns + 1;
  if (cursorColumn_ > target) lineBreak();
  while (cursorColumn_ < target) writeCharacter(' ');
}

void Screen::print(std::initializer_list<PrintItem> items, bool endLine) {
  for (const PrintItem& item : items) {
    std::visit(
        [this](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) {
            writeFitted(value);
          } else if constexpr (std::is_same_v<T, std::int16_t>) {
            // The trailing blank counts towards the fit, so a number may move down a line for it
            // alone.
            writeFitted(formatInteger(value) + ' ');
          } else if constexpr (std::is_same_v<T, float>) {
            writeFitted(formatReal(value) + ' ');
          } else if constexpr (std::is_same_v<T, Tab>) {
            tabTo(value.column);
          } else {
            writeText(formatPicture(value.text, value.values));
          }
        },
        item.value());
  }
  if (endLine) lineBreak();
}

std::string Screen::rowText(int row) const {
  std::string bytes;
  bytes.reserve(kColumns);
  for (const Cell& c : cells_[clampTo(row, 1, kRows) - 1]) bytes.push_back(static_cast<char>(c.character));
  return cp437ToUtf8(bytes);
}

}  // namespace haulaby
