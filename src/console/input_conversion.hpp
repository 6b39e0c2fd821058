#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace haulaby {

// What converting a typed line gave: a value, a failure ("?Redo from start"), or an overflow
// ("Overflow" first, then the same).
template <typename T>
struct Conversion {
  enum class Result { Ok, Failed, Overflow } result = Result::Failed;
  T value{};
};

Conversion<std::string> convertText(std::string_view line);
Conversion<std::int16_t> convertInteger(std::string_view line);
Conversion<float> convertReal(std::string_view line);

}  // namespace haulaby
