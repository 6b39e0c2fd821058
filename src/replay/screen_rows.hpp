#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "console/screen.hpp"

namespace haulaby {

// The rows of screens as a transcript writes them: the 25 text rows between bars, the 25 rows of
// foreground colours and the 25 of background colours. Most screens follow one that differs in a
// few rows, so each row is kept as written and written again only when its cells have changed:
// writing rows cell by cell was half of a replay's time under node, where the runner keeps to V8's
// baseline compiler.
class ScreenRows {
 public:
  // Writes the rows of `screen` to `out`.
  void write(const Screen& screen, std::ostream& out);

 private:
  struct Row {
    std::array<Cell, kColumns> cells{};
    std::array<char, 1 + 3 * kColumns + 2> text{};  // "|" the cells' UTF-8 "|\n"
    std::size_t textSize = 0;                        // 0 until the row is first written
    std::array<char, 3 + kColumns + 1> foreground{};  // "fg " a digit a cell "\n"
    std::array<char, 3 + kColumns + 1> background{};
  };

  std::array<Row, kRows> rows_;
};

}  // namespace haulaby
