#include "console/number_format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace haulaby {
namespace {

TEST(NumberFormat, IntegerPlainForm) {
  const std::pair<std::int16_t, const char*> cases[] = {
      {0, " 0"}, {55, " 55"}, {-3, "-3"}, {32767, " 32767"}, {-32768, "-32768"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(formatInteger(value), expected) << value;
}

TEST(NumberFormat, RealPlainForm) {
  const std::pair<float, const char*> cases[] = {
      {55.0f, " 55"},
      {4.5f, " 4.5"},
      {-3.0f, "-3"},
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {0.05f, " .05"},
      {123.456f, " 123.456"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {200.0f / 3.0f, " 66.66666"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {10000000.0f, " 1E+07"},
      {0.0000001f, " .0000001"},
      {0.00000015f, " 1.5E-07"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {9999999.0f, " 9999999"},
      {1.0e-20f, " 1E-20"},           // held as 9.99999968E-21: the carry adds a digit in front
      {1.0e20f, " 1E+20"},
      {-2.5e-12f, "-2.5E-12"},
      {3.0e38f, " 3E+38"},
      {1234500.0f, " 1234500"},       // zeros up to the point when fewer digits are left
      {0.000244140625f, " 2.441406E-04"},  // seven digits, the last at 10^-10: exponent form
      {0.0012345f, " .0012345"},      // last digit at 10^-7: still fixed
      {0.00012345f, " 1.2345E-04"},   // last digit at 10^-8
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(formatReal(value), expected) << value;
}

struct PictureCase {
  const char* picture;
  std::vector<float> values;
  const char* expected;
};

TEST(NumberFormat, PicturesOfTheGame) {
  const PictureCase cases[] = {
      {"$#,###", {0}, "$    0"},
      {"$#,###", {85}, "$   85"},
      {"$#,###", {1234.5f}, "$1,235"},
      {"$#,###", {-40}, "$  -40"},
      {"$#,###", {12345}, "$%12,345"},
      {"$#,###.##", {190}, "$  190.00"},
      {"$#,###.##", {0.5f}, "$    0.50"},
      {"$#,###.##", {-12.345f}, "$  -12.35"},
      {"$#,###.##", {1234.5f}, "$1,234.50"},
      {"$#,###.##", {12345.6f}, "$%12,345.60"},
      {"$#,###.##", {-1234.5f}, "$%-1,234.50"},
      {"$#,###.##", {9999.995f}, "$%10,000.00"},
      {"$#,###.##", {0}, "$    0.00"},
      {"$#,###.##", {-0.001f}, "$   -0.00"},
      {"$#,###.##", {1234.565f}, "$1,234.56"},
      {"$#.##", {2.675f}, "$2.68"},
      {"Diesel fuel costs $#.## per gallon.", {0.85f}, "Diesel fuel costs $0.85 per gallon."},
      {"Diesel fuel costs $#.## per gallon.", {10.5f}, "Diesel fuel costs $%10.50 per gallon."},
      {"Pay $###.##", {190.4f}, "Pay $190.40"},
      {"Pay $###.##", {45.678f}, "Pay $ 45.68"},
      {"Pay $###.##", {1000}, "Pay $%1000.00"},
      {"A new tire costs $###.##.     A retread costs $###.##.", {213, 105},
       "A new tire costs $213.00.     A retread costs $105.00."},
      {"     The fine is $###.## plus $##.## for each MPH over the limit.", {35, 7},
       "     The fine is $ 35.00 plus $ 7.00 for each MPH over the limit."},
      {"$##.##", {1.95f}, "$ 1.95"},
      {"##,### pounds.", {67200}, "67,200 pounds."},
      {"##,### pounds.", {480}, "   480 pounds."},
      {"##,### pounds.", {123456}, "%123,456 pounds."},
      {"     Part of the load is damaged.  Subtract ##%.", {5}, "     Part of the load is damaged.  Subtract  5%."},
      {"     Part of the load is damaged.  Subtract ##%.", {100},
       "     Part of the load is damaged.  Subtract %100%."},
      {"     Total for the load: $##,###.##", {3250}, "     Total for the load: $ 3,250.00"},
      {"     Net payment is $#,###.##.", {-2.5f}, "     Net payment is $   -2.50."},
      {"     Truck payment, insurance and taxes cost $#,###", {1400}, "     Truck payment, insurance and taxes cost $1,400"},
  };
  for (const PictureCase& c : cases)
    EXPECT_EQ(formatPicture(c.picture, c.values), c.expected) << c.picture << " with " << c.values[0];
}

TEST(NumberFormat, PictureFieldsAndLiteralText) {
  const PictureCase cases[] = {
      // A picture that runs out of fields starts again from its beginning.
      {"<##>", {1, 2, 3}, "< 1>< 2>< 3>"},
      // After the last value the literal text up to the next field is written, and no further.
      {"a ## b ## c", {7}, "a  7 b "},
      // "." without a "#" after it, a trailing "," and a lone "$" are literal.
      {"## .x", {3}, " 3 .x"},
      {"##, ok", {3}, " 3, ok"},
      {"###.", {12}, " 12."},
      // A "5" in the next digit rounds the magnitude up, also past every digit kept.
      {"#.#", {0.05f}, "0.1"},
      {"##.#", {-0.05f}, "-0.1"},
      {"#.#", {-0.05f}, "%-0.1"},     // the sign takes a position of the field
      {"#.#", {0.04f}, "0.0"},
      {"##", {0.5f}, " 1"},
      {"##", {-0.4f}, "-0"},
      // Decimals beyond the eight digits the value holds are zeros.
      {"#.#####", {1.0f / 3.0f}, "0.33333"},
      {"########.##", {12345678.0f}, "12345678.00"},
      {"#,###,###", {1234567}, "1,234,567"},
      // Commas are grouped from the right and count as positions of the field.
      {"#,###", {999}, "  999"},
      {"#,###", {-1000}, "%-1,000"},
  };
  for (const PictureCase& c : cases)
    EXPECT_EQ(formatPicture(c.picture, c.values), c.expected) << c.picture << " with " << c.values[0];
}

TEST(NumberFormat, FieldOverflowingByMoreThanFourFallsBackToAnExponentForm) {
  EXPECT_EQ(formatPicture("## ok", std::vector<float>{1234567}), "%1.234567E+06 ok");
  EXPECT_EQ(formatPicture("##", std::vector<float>{-100000}), "%-1E+05");
  // Overflow by exactly four still writes the whole integer text.
  EXPECT_EQ(formatPicture("##", std::vector<float>{123456}), "%123456");
  // Values no game arithmetic should produce still print as overflowing, never as garbage.
  EXPECT_EQ(formatPicture("$#.## x", std::vector<float>{-std::numeric_limits<float>::infinity()}), "$%-Inf x");
  EXPECT_EQ(formatPicture("##", std::vector<float>{std::numeric_limits<float>::quiet_NaN()}), "%NaN");
  EXPECT_EQ(formatReal(std::numeric_limits<float>::infinity()), " Inf");
}

}  // namespace
}  // namespace haulaby
