#pragma once

#include <string>
#include <string_view>

namespace haulaby {

// A string capability of the current terminal's terminfo description, or "" when it lacks it.
std::string terminfoString(const char* name);

// Sends a terminfo string (a capability, or one made by tiparm) to the terminal on `fd`, padded as
// the current terminal's description says: its delays ("$<50>") are kept or left out as the
// terminal needs, never sent as text.
void putTerminfo(int fd, const char* string);

// A terminfo string without its delays, for bytes written where no time may be spent (the
// emergency restore of a signal handler).
std::string withoutPadding(std::string_view string);

}  // namespace haulaby
