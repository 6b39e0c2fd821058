/*
 * Tests a screen against the limits of a text display and returns the first broken rule as text.
 * The cursor and current colours come first, then the rows from top to bottom, each by its
 * character count and then its cells. checkScreen looks at every row, while ScreenWatch keeps a
 * copy of the last screen that passed and skips rows equal to it. Both use the same helpers, so a
 * rule changed there holds for both.
 */
#include "invariants/screen_invariants.hpp"

#include <cstring>

namespace haulaby::invariants {

namespace {

std::string at(int row, int column) { return " at row " + std::to_string(row) + ", column " + std::to_string(column); }

bool within(int value, int low, int high) { return value >= low && value <= high; }

// Characters of a UTF-8 text: every byte but the continuation bytes starts one.
std::size_t characters(const std::string& utf8) {
  std::size_t count = 0;
  // For example, the bytes C3 A9 count as one character: C3 masked gives C0 and is counted, A9
  // gives 80 and is not.
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::optional<std::string> checkCursorAndColours(const Screen& screen) {
  if (!within(screen.cursorRow(), 1, kRows) || !within(screen.cursorColumn(), 1, kColumns))
    return "cursor off the screen" + at(screen.cursorRow(), screen.cursorColumn());
  if (!within(screen.textColor(), 0, 31)) return "text colour " + std::to_string(screen.textColor());
  if (!within(screen.paperColor(), 0, 7)) return "background colour " + std::to_string(screen.paperColor());
  if (!within(screen.borderColor(), 0, 15)) return "border colour " + std::to_string(screen.borderColor());
  return std::nullopt;
}

std::optional<std::string> checkRow(const Screen& screen, int row) {
  const std::size_t characterCount = characters(screen.rowText(row));
  if (characterCount != static_cast<std::size_t>(kColumns))
    return "row " + std::to_string(row) + " holds " + std::to_string(characterCount) + " cells";
  // A row's cells lie side by side.
  const Cell* cells = &screen.cell(row, 1);
  for (int column = 1; column <= kColumns; ++column) {
    const Cell& cell = cells[column - 1];
    if (cell.foreground > 31) return "foreground " + std::to_string(cell.foreground) + at(row, column);
    if (cell.background > 7) return "background " + std::to_string(cell.background) + at(row, column);
  }
  return std::nullopt;
}

// Compares raw bytes across the whole row, which relies on its cells being contiguous. A
// difference in bytes that carry no meaning would only cause another check, never hide a changed
// cell.
bool sameRow(const Screen& a, const Screen& b, int row) {
  return std::memcmp(&a.cell(row, 1), &b.cell(row, 1), kColumns * sizeof(Cell)) == 0;
}

}  // namespace

std::optional<std::string> checkScreen(const Screen& screen) {
  if (auto broken = checkCursorAndColours(screen)) return broken;
  for (int row = 1; row <= kRows; ++row)
    if (auto broken = checkRow(screen, row)) return broken;
  return std::nullopt;
}

std::optional<std::string> ScreenWatch::check(const Screen& screen) {
  if (auto broken = checkCursorAndColours(screen)) return broken;
  for (int row = 1; row <= kRows; ++row)
    if (!last_ || !sameRow(*last_, screen, row))
      if (auto broken = checkRow(screen, row)) return broken;
  // Stored only once all rows have passed, so a broken row is never taken as the reference and is
  // reported again if it is still there at the next check.
  last_ = screen;
  return std::nullopt;
}

}  // namespace haulaby::invariants
