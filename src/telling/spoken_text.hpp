#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace haulaby {

// What a row of the screen says to a listener. Rows come as code page 437 bytes, as the screen holds
// them; what comes out is plain UTF-8 text.

// Whether a code page 437 byte is a box-drawing or block character (0xB0..0xDF): part of a picture,
// never read out.
bool isDrawingCharacter(unsigned char byte);
// Whether a code page 437 byte shows nothing: the blank, and the PC's blanks 0x00 and 0xFF.
bool isBlankCharacter(unsigned char byte);
// Whether the row holds any drawing character.
bool hasDrawing(std::string_view row);

// The row as it is said: drawing characters left out, blanks at either end dropped, words spelled out
// letter by letter ("b o r e d", "..E.X.H.A.U.S.T.E.D..") written as words, a dollar sign joined to
// its amount ("$  557.28" is "$557.28"), a wide gap between two pieces said as a comma and any other
// run of blanks as one blank. Empty when the row shows nothing but blanks and drawings.
std::string spokenText(std::string_view row);

// One "label: value" piece of a row, both as they are said.
struct Field {
  std::string label;
  std::string value;
  bool operator==(const Field&) const = default;
};

// The fields of a row that is made of "label: value" pieces ("Day: Monday      Time:  8 AM"), the next
// label set apart from a value by two blanks or more; empty when the row is not such a row (no label,
// a label without a value, as in a heading "Routes:", or pieces that cannot be told apart).
std::vector<Field> rowFields(std::string_view row);

// Fields said on one line: "Day: Monday, Time: 8 AM".
std::string spokenFields(const std::vector<Field>& fields);

}  // namespace haulaby
