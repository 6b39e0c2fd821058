#pragma once

#include <string>

namespace haulaby {

// A string capability of the current terminal's terminfo description, or "" when it lacks it.
std::string terminfoString(const char* name);

}  // namespace haulaby
