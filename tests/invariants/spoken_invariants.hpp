#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace haulaby::invariants {

// What the announcement stream may hand its sink: a line of text that is not empty, valid UTF-8,
// without a control character (no line break, no escape) and without a box-drawing or block
// character (U+2500..U+259F). Gives the first broken rule, or nothing.
std::optional<std::string> checkSpokenLine(std::string_view line);

}  // namespace haulaby::invariants
