#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace haulaby {

// tab(n): blanks up to column n (the tab rule).
struct Tab {
  int column;
};
inline Tab tab(int column) { return Tab{column}; }

// picture(text, values...): numeric fields of the picture text filled with the values.
struct Picture {
  std::string text;
  std::vector<float> values;
};
template <typename... Values>
Picture picture(std::string_view text, Values... values) {
  return Picture{std::string(text), {static_cast<float>(values)...}};
}

// One item of a print statement. The C++ type decides the print form: a std::int16_t prints as an
// integer, a float as a real, text as text (code page 437 bytes). Plain int and double are refused
// at compile time so that a value never prints in a form its field does not have.
class PrintItem {
 public:
  PrintItem(const char* text) : value_(std::string(text)) {}
  PrintItem(std::string_view text) : value_(std::string(text)) {}
  PrintItem(const std::string& text) : value_(text) {}
  PrintItem(std::int16_t number) : value_(number) {}
  PrintItem(float number) : value_(number) {}
  PrintItem(Tab t) : value_(t) {}
  PrintItem(Picture p) : value_(std::move(p)) {}
  PrintItem(int) = delete;
  PrintItem(double) = delete;

  using Value = std::variant<std::string, std::int16_t, float, Tab, Picture>;
  const Value& value() const { return value_; }

 private:
  Value value_;
};

}  // namespace haulaby
