#include "console/number_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace haulaby {

namespace {

// A magnitude held as decimal digits: value = digits (read as an integer) x 10^exponent. The digits
// have no leading or trailing zeros; zero has no digits.
struct Decimal {
  std::string digits;
  int exponent = 0;

  bool isZero() const { return digits.empty(); }
  // The power of ten of the first digit.
  int leadingPower() const { return exponent + static_cast<int>(digits.size()) - 1; }
};

void normalize(Decimal& d) {
  const auto first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d = Decimal{};
    return;
  }
  d.digits.erase(0, first);
  const auto last = d.digits.find_last_not_of('0');
  d.exponent += static_cast<int>(d.digits.size() - 1 - last);
  d.digits.erase(last + 1);
}

// The exact decimal value of the float's magnitude. Every float is a dyadic fraction, so its decimal
// expansion ends; 120 digits after the first cover the longest one (the smallest subnormal has 105).
Decimal exactMagnitude(float value) {
  if (!std::isfinite(value)) return Decimal{};  // callers print these apart; "inf" has no digits to read
  char text[160];
  std::snprintf(text, sizeof text, "%.120e", std::fabs(static_cast<double>(value)));
  Decimal d;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') d.digits.push_back(*p);
  }
  d.exponent = std::atoi(p + 1) - 120;
  normalize(d);
  return d;
}

// Rounds so that the last digit kept stands at 10^power, a 5 in the next digit rounding the magnitude up.
Decimal roundAt(Decimal d, int power) {
  if (d.isZero() || d.exponent >= power) return d;
  const int dropped = power - d.exponent;
  const int size = static_cast<int>(d.digits.size());
  if (dropped > size) return Decimal{};  // the deciding digit is a leading zero
  const bool up = d.digits[size - dropped] >= '5';
  std::string kept = d.digits.substr(0, size - dropped);
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0)
      ++kept[i];
    else
      kept.insert(kept.begin(), '1');
  }
  Decimal r{kept, power};
  normalize(r);
  return r;
}

Decimal roundSignificant(const Decimal& d, int digits) {
  if (d.isZero()) return d;
  return roundAt(d, d.leadingPower() - digits + 1);
}

// The magnitude as the game's numbers hold it: 8 significant digits, the nearest.
Decimal eightDigits(float value) { return roundSignificant(exactMagnitude(value), 8); }

std::string exponentForm(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
  const int power = d.leadingPower();
  const int size = std::abs(power);
  text += power < 0 ? "E-" : "E+";
  if (size < 10) text += '0';
  return text + std::to_string(size);
}

// The digits of the integer part of a magnitude, "0" when there are none.
std::string integerDigits(const Decimal& d) {
  const int before = d.isZero() ? 0 : d.leadingPower() + 1;
  if (before <= 0) return "0";
  std::string text = d.digits.substr(0, std::min<std::size_t>(before, d.digits.size()));
  text.append(before - text.size(), '0');
  return text;
}

// The first `count` digits after the decimal point of a magnitude.
std::string fractionDigits(const Decimal& d, int count) {
  std::string text;
  for (int power = -1; power >= -count; --power) {
    const int index = d.isZero() ? -1 : d.leadingPower() - power;
    text += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
  }
  return text;
}

std::string withCommas(const std::string& digits) {
  std::string text;
  const int size = static_cast<int>(digits.size());
  for (int i = 0; i < size; ++i) {
    if (i > 0 && (size - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// One numeric field of a picture: "#" and "," before the point, optionally "." and "#"s.
struct Field {
  std::size_t begin = 0;
  std::size_t end = 0;
  int width = 0;     // "#" and "," before the point
  int decimals = 0;  // "#" after the point
  bool commas = false;
};

// The field that begins at or after `from`, if any.
std::optional<Field> nextField(std::string_view text, std::size_t from) {
  const auto begin = text.find('#', from);
  if (begin == std::string_view::npos) return std::nullopt;
  Field f;
  f.begin = begin;
  std::size_t i = begin;
  // A comma belongs to the field only among its digit positions; one after the last "#" is literal.
  while (i < text.size()) {
    if (text[i] == '#') {
      ++f.width;
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] == ',') ++j;
    if (j == i || j == text.size() || text[j] != '#') break;
    f.width += static_cast<int>(j - i);
    f.commas = true;
    i = j;
  }
  if (i + 1 < text.size() && text[i] == '.' && text[i + 1] == '#') {
    ++i;
    while (i < text.size() && text[i] == '#') {
      ++f.decimals;
      ++i;
    }
  }
  f.end = i;
  return f;
}

std::string formatField(const Field& field, float value) {
  // No value of the game is ever infinite or NaN; should one come, it shows as overflowing.
  if (!std::isfinite(value)) return "%" + formatReal(value).substr(value < 0 ? 0 : 1);
  const Decimal rounded = roundAt(eightDigits(value), -field.decimals);
  std::string integer = integerDigits(rounded);
  if (field.commas) integer = withCommas(integer);
  if (value < 0) integer.insert(integer.begin(), '-');

  const int over = static_cast<int>(integer.size()) - field.width;
  if (over > 4) {
    // Far too wide for the field: the sign of overflow and the value in exponent form.
    const Decimal seven = roundSignificant(eightDigits(value), 7);
    return std::string("%") + (value < 0 ? "-" : "") + (seven.isZero() ? "0" : exponentForm(seven));
  }
  std::string text = over > 0 ? "%" + integer : std::string(-over, ' ') + integer;
  if (field.decimals > 0) text += '.' + fractionDigits(rounded, field.decimals);
  return text;
}

}  // namespace

std::string formatInteger(std::int16_t value) {
  const int v = value;  // widened so that -32768 has a magnitude
  return (v < 0 ? "-" : " ") + std::to_string(std::abs(v));
}

std::string formatReal(float value) {
  if (std::isnan(value)) return " NaN";  // no value of the game is ever one; the text must not lie
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  // Two roundings on purpose: the eighth digit decides after the value was taken to eight digits.
  const Decimal d = roundSignificant(eightDigits(value), 7);
  if (d.isZero()) return " 0";
  std::string text = value < 0 ? "-" : " ";
  const int count = static_cast<int>(d.digits.size());
  const int before = count + d.exponent;
  if (d.exponent < -7 || before > 7) return text + exponentForm(d);
  if (before > 0) {
    text += d.digits.substr(0, std::min(before, count));
    if (before > count) text.append(before - count, '0');
    if (before < count) text += '.' + d.digits.substr(before);
  } else {
    text += '.' + std::string(-before, '0') + d.digits;
  }
  return text;
}

std::string formatPicture(std::string_view pictureText, std::span<const float> values) {
  std::string out;
  std::size_t position = 0;
  // The literal text from `position` up to the next field, starting the picture again at its end
  // when more values wait; the field found, if any.
  auto literalUpToField = [&](bool wrap) -> std::optional<Field> {
    auto field = nextField(pictureText, position);
    if (!field && wrap) {
      out.append(pictureText.substr(position));
      position = 0;
      field = nextField(pictureText, 0);
      if (!field) return std::nullopt;  // a picture without fields: its text once, the values unused
    }
    const std::size_t stop = field ? field->begin : pictureText.size();
    out.append(pictureText.substr(position, stop - position));
    position = stop;
    return field;
  };
  for (float value : values) {
    const auto field = literalUpToField(true);
    if (!field) return out;
    out += formatField(*field, value);
    position = field->end;
  }
  literalUpToField(false);
  return out;
}

}  // namespace haulaby
