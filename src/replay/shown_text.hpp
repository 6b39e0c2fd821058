#pragma once

#include <string>
#include <string_view>

namespace haulaby {

// Text from a script or a command line as it may be shown on a terminal: every byte of a control
// character other than tab (C0, DEL, and the C1 controls U+0080..U+009F) and every byte that is no
// part of UTF-8 text is written \xHH (two hex digits), so that a hostile script cannot clear, move or
// retitle the terminal that shows its text. Everything else is kept byte for byte.
std::string shownText(std::string_view text);

}  // namespace haulaby
