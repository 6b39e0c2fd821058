#pragma once

#include <streambuf>
#include <string_view>

namespace haulaby {

// A stream buffer that reads text held elsewhere, which must outlive it, without copying it.
class TextInput final : public std::streambuf {
 public:
  explicit TextInput(std::string_view text) {
    // The get area only reads through these pointers.
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }
};

}  // namespace haulaby
