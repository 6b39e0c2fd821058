/*
 * Runs tables of typed lines through convertText, convertInteger and convertReal and compares the
 * outcome and the value. The converters return Conversion objects of different types, so resultOf
 * first maps their results to plain int codes that one kind of table row can hold. A value is
 * compared only where the row expects Ok; the value in a Failed or Overflow row is filler.
 */
#include "console/input_conversion.hpp"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace haulaby {
namespace {

constexpr auto Ok = 0;
constexpr auto Failed = 1;
constexpr auto Overflow = 2;

template <typename T>
int resultOf(const Conversion<T>& c) {
  switch (c.result) {
    case Conversion<T>::Result::Ok: return Ok;
    case Conversion<T>::Result::Failed: return Failed;
    case Conversion<T>::Result::Overflow: return Overflow;
  }
  // Reached only if the result is none of the three enumerators; -1 matches no code used in the
  // tables, so the comparison fails.
  return -1;
}

TEST(InputConversion, Text) {
  struct Case {
    std::string line;
    int result;
    std::string value;
  };
  // Outside quotes, blanks at both ends go and a comma fails the line. A quote at the start
  // protects commas and blanks, may stay unclosed, and allows nothing but blanks after its closing
  // partner. A quote further in, as in ab"c, is an ordinary character.
  const Case cases[] = {
      {"", Ok, ""},
      {"   ", Ok, ""},
      {"  hello", Ok, "hello"},
      {"yes please", Ok, "yes please"},
      {"yes   ", Ok, "yes"},
      {"yes, please", Failed, ""},
      {"yes,", Failed, ""},
      {"  \"a, b \"", Ok, "a, b "},
      {"\"open to the end, too", Ok, "open to the end, too"},
      {"\"x\"   ", Ok, "x"},
      {"\"x\" y", Failed, ""},
      {"ab\"c", Ok, "ab\"c"},
  };
  for (const Case& c : cases) {
    const auto converted = convertText(c.line);
    EXPECT_EQ(resultOf(converted), c.result) << "line «" << c.line << "»";
    if (c.result == Ok) {
      EXPECT_EQ(converted.value, c.value) << "line «" << c.line << "»";
    }
  }
}

TEST(InputConversion, Integer) {
  struct Case {
    std::string line;
    int result;
    std::int16_t value;
  };
  // Blanks are dropped even between digits, and halves round away from zero. The range applies to
  // the rounded number: 32767.4 becomes 32767, but 32767.5 would become 32768 and overflows. A bad
  // character outranks the range, so "99999x" is Failed.
  const Case cases[] = {
      {"", Ok, 0},
      {"   ", Ok, 0},
      {"  45  ", Ok, 45},
      {"4 5", Ok, 45},
      {"1 000", Ok, 1000},
      {"\t7\t", Ok, 7},
      {"+7", Ok, 7},
      {"- 5", Ok, -5},
      {"55.5", Ok, 56},
      {"55.49", Ok, 55},
      {"-2.5", Ok, -3},
      {".5", Ok, 1},
      {"-.4", Ok, 0},
      {"0.05", Ok, 0},
      {"007", Ok, 7},
      {"-", Ok, 0},
      {".", Ok, 0},
      // The typed digits decide, not their nearest binary value (which is 2.5).
      {"2.4999999999999999999", Ok, 2},
      {"1e3", Ok, 1000},
      {"1D2", Ok, 100},
      {"25E-1", Ok, 3},
      {"12e", Ok, 12},
      {"1e-99999999999999", Ok, 0},
      {"32767", Ok, 32767},
      {"32767.4", Ok, 32767},
      {"-32768", Ok, -32768},
      {"-32768.4", Ok, -32768},
      {"32767.5", Overflow, 0},
      {"32768", Overflow, 0},
      {"-32768.5", Overflow, 0},
      {"99999", Overflow, 0},
      {"1e99999999999999", Overflow, 0},
      {"40,000", Failed, 0},
      {"ten", Failed, 0},
      {"55 mph", Failed, 0},
      {"12abc", Failed, 0},
      {"$5", Failed, 0},
      {"1.2.3", Failed, 0},
      {"--5", Failed, 0},
      {"99999x", Failed, 0},
  };
  for (const Case& c : cases) {
    const auto converted = convertInteger(c.line);
    EXPECT_EQ(resultOf(converted), c.result) << "line «" << c.line << "»";
    if (c.result == Ok) {
      EXPECT_EQ(converted.value, c.value) << "line «" << c.line << "»";
    }
  }
}

TEST(InputConversion, Real) {
  // Just above the midpoint of 1 and the next single: a detour through double lands on the
  // midpoint and rounds down to 1.
  const float aboveOne = std::nextafter(1.0f, 2.0f);
  struct Case {
    std::string line;
    int result;
    float value;
  };
  // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one, 16777216. Too
  // small a number becomes 0, while one above the float maximum overflows.
  const Case cases[] = {
      {"", Ok, 0},
      {".5", Ok, 0.5f},
      {"  4 5 . 2 5 ", Ok, 45.25f},
      {"123.456", Ok, 123.456f},
      {"0.1", Ok, 0.1f},
      {"-1.5E+2", Ok, -150},
      {"2.5d-1", Ok, 0.25f},
      {"16777217", Ok, 16777216},
      {"1.0000000596046448", Ok, aboveOne},
      {"3e38", Ok, 3e38f},
      {"1e-60", Ok, 0},
      {"4e38", Overflow, 0},
      {"-1e39", Overflow, 0},
      {"55 mph", Failed, 0},
      {"$5", Failed, 0},
      {"1,5", Failed, 0},
  };
  for (const Case& c : cases) {
    const auto converted = convertReal(c.line);
    EXPECT_EQ(resultOf(converted), c.result) << "line «" << c.line << "»";
    if (c.result == Ok) {
      EXPECT_EQ(converted.value, c.value) << "line «" << c.line << "»";
    }
  }
  // EXPECT_EQ treats -0 and 0 as equal, so the sign bit needs its own check.
  EXPECT_FALSE(std::signbit(convertReal("-0").value));
  EXPECT_FALSE(std::signbit(convertReal("-1e-60").value));
}

}  // namespace
}  // namespace haulaby
