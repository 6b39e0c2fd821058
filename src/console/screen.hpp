#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/console_events.hpp"
#include "console/print_item.hpp"

namespace haulaby {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// One cell: a code page 437 character and its colours (foreground 0..31, 16..31 blinking; background 0..7).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const Cell&) const = default;
};

// The 80 x 25 text screen with its cursor, current colours and border, and the writing rules:
// characters, line breaks that scroll rows 1..24 only, the fit rule, the tab rule and print items.
// Rows and columns count from 1.
class Screen {
 public:
  Screen();

  const Cell& cell(int row, int column) const;
  // The 80 cells of a row (1..25), for whoever reads the whole screen.
  const std::array<Cell, kColumns>& cells(int row) const { return cells_[static_cast<std::size_t>(row - 1)]; }
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  int textColor() const { return textColor_; }
  int paperColor() const { return paperColor_; }
  int borderColor() const { return borderColor_; }

  // Every cell blank in the current colours; cursor to row 1, column 1.
  void clear();
  // Replaces the given current colours; nothing on the screen is repainted.
  void setColors(std::optional<int> foreground, std::optional<int> background = std::nullopt,
                 std::optional<int> border = std::nullopt);
  void moveCursor(int row, int column);

  // Writes one character at the cursor in the current colours; past column 80 a line break follows.
  void writeCharacter(std::uint8_t character);
  // Cursor to column 1 of the next row; from row 24 or 25, rows 1..24 scroll up and the cursor stays on row 24.
  void lineBreak();
  // Writes the characters one by one, without the fit rule.
  void writeText(std::string_view cp437);

  // A print statement: the items in order (fit rule, tab rule, number forms, pictures), then a line
  // break when endLine is set.
  void print(std::initializer_list<PrintItem> items, bool endLine);

  // The row's characters as UTF-8 (80 of them), for tests and transcripts.
  std::string rowText(int row) const;

  // From now on `events` hears of every character written, every clear and every scroll (null: nobody).
  // A copy of the screen is a picture: it is watched by nobody.
  void watch(ConsoleEvents* events) { watcher_.events = events; }

 private:
  // A pointer that a copy does not take along, and that an assignment leaves as it was.
  struct Watcher {
    ConsoleEvents* events = nullptr;
    Watcher() = default;
    Watcher(const Watcher&) {}
    Watcher& operator=(const Watcher&) { return *this; }
  };

  void writeFitted(std::string_view cp437);
  void tabTo(int n);

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int textColor_ = 7;
  int paperColor_ = 0;
  int borderColor_ = 0;
  Watcher watcher_;
};

}  // namespace haulaby
