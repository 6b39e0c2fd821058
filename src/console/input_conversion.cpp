#include "console/input_conversion.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace haulaby {

namespace {

using Text = Conversion<std::string>;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && isBlank(line[i])) ++i;
  return i;
}

// A typed number held exactly: magnitude = digits x 10^exponent. Keeping the decimal text lets the
// integer rounding and the single-precision rounding both work from the value the player typed.
struct TypedNumber {
  bool negative = false;
  std::string digits;  // no leading zeros; empty for zero
  long exponent = 0;
  bool complete = false;  // only blanks followed the number
};

TypedNumber readNumber(std::string_view line) {
  // Far beyond any exponent that matters, small enough that adding the digit count cannot overflow.
  constexpr long kExponentCap = 1'000'000;
  TypedNumber number;
  std::size_t i = skipBlanks(line, 0);
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
    number.negative = line[i] == '-';
    ++i;
  }
  bool seenPoint = false;
  long fractionDigits = 0;
  for (;; ++i) {
    i = skipBlanks(line, i);
    if (i >= line.size()) break;
    const char c = line[i];
    if (isDigit(c)) {
      if (seenPoint) ++fractionDigits;
      if (c != '0' || !number.digits.empty()) number.digits += c;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  long exponent = 0;
  if (i < line.size() && (line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd')) {
    i = skipBlanks(line, i + 1);
    bool negativeExponent = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
      negativeExponent = line[i] == '-';
      ++i;
    }
    for (;; ++i) {
      i = skipBlanks(line, i);
      if (i >= line.size() || !isDigit(line[i])) break;
      if (exponent < kExponentCap) exponent = exponent * 10 + (line[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  number.exponent = exponent - fractionDigits;
  number.complete = skipBlanks(line, i) == line.size();
  return number;
}

}  // namespace

Conversion<std::string> convertText(std::string_view line) {
  std::size_t i = skipBlanks(line, 0);
  std::string value;
  if (i < line.size() && line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    if (close == std::string_view::npos) return {Text::Result::Ok, std::string(line.substr(i + 1))};
    value = line.substr(i + 1, close - i - 1);
    i = close + 1;
  } else {
    const std::size_t comma = std::min(line.find(',', i), line.size());
    value = line.substr(i, comma - i);
    while (!value.empty() && isBlank(value.back())) value.pop_back();
    i = comma;
  }
  if (skipBlanks(line, i) != line.size()) return {Text::Result::Failed, {}};
  return {Text::Result::Ok, std::move(value)};
}

Conversion<std::int16_t> convertInteger(std::string_view line) {
  using Result = Conversion<std::int16_t>::Result;
  const TypedNumber number = readNumber(line);
  if (!number.complete) return {Result::Failed, 0};
  const long length = static_cast<long>(number.digits.size());
  // Digits before the decimal point; six of them always pass 32767.
  const long wholeDigits = length + number.exponent;
  if (number.digits.empty() || wholeDigits < 0) return {Result::Ok, 0};
  if (wholeDigits > 6) return {Result::Overflow, 0};
  long magnitude = 0;
  for (long k = 0; k < wholeDigits; ++k) magnitude = magnitude * 10 + (k < length ? number.digits[k] - '0' : 0);
  // Halves away from zero: the first fraction digit alone decides, since the typed value is exact.
  if (wholeDigits < length && number.digits[wholeDigits] >= '5') ++magnitude;
  const long value = number.negative ? -magnitude : magnitude;
  if (value < -32768 || value > 32767) return {Result::Overflow, 0};
  return {Result::Ok, static_cast<std::int16_t>(value)};
}

Conversion<float> convertReal(std::string_view line) {
  using Result = Conversion<float>::Result;
  const TypedNumber number = readNumber(line);
  if (!number.complete) return {Result::Failed, 0};
  if (number.digits.empty()) return {Result::Ok, 0};
  // No decimal point in the text, so the locale's decimal separator cannot matter; one correctly
  // rounded conversion straight to single precision.
  const std::string text = number.digits + 'e' + std::to_string(number.exponent);
  const float magnitude = std::strtof(text.c_str(), nullptr);
  if (std::isinf(magnitude)) return {Result::Overflow, 0};
  // A value too small for single precision rounds to zero, which is never negative.
  if (magnitude == 0) return {Result::Ok, 0};
  return {Result::Ok, number.negative ? -magnitude : magnitude};
}

}  // namespace haulaby
