#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace haulaby {

// What the front ends share of the status line (console/status_line.hpp): its characters and its
// colours.

// The status text as one line of code page 437 characters, at most `cells` of them: what the code page
// cannot show becomes '?', and a control character (a tab, a line break) a blank.
std::string statusCells(std::string_view utf8, std::size_t cells);

// The PC colour (0..15) in which the status text stands on the border colour `border`: black on the
// light colours, bright white on the dark ones, so that it reads on each of the sixteen.
int statusTextColour(int border);

}  // namespace haulaby
