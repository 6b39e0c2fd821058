#include "console/screen.hpp"

// Placeholder until this screen is built.
namespace haulaby {

Screen::Screen() = default;

const Cell& Screen::cell(int row, int column) const { return cells_[row - 1][column - 1]; }

void Screen::clear() {}

void Screen::setColors(std::optional<int>, std::optional<int>, std::optional<int>) {}

void Screen::moveCursor(int row, int column) { cursorRow_ = row; cursorColumn_ = column; }

void Screen::writeCharacter(std::uint8_t) {}

void Screen::lineBreak() {}

void Screen::writeText(std::string_view) {}

void Screen::print(std::initializer_list<PrintItem>, bool) {}

std::string Screen::rowText(int) const { return std::string(80, ' '); }

}  // namespace haulaby
