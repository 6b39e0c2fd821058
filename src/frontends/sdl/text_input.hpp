#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace haulaby {

// The game's keys for text a window received (UTF-8, as SDL's text events and a browser's key values
// carry it): one code page 437 character each. Characters the code page cannot show are dropped, as
// are control characters, which come as keys of their own.
std::vector<std::string> textInputKeys(std::string_view utf8);

}  // namespace haulaby
