#include "frontends/terminal/terminfo.hpp"

#include <cctype>
#include <cerrno>
#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace haulaby {

namespace {

// Where putTerminfo's bytes go: tputs hands them over one by one to a function without a context.
int paddedOutputFd = -1;

// Written at once, so that a delay tputs makes between bytes falls where terminfo puts it.
int putByte(int character) {
  const char byte = static_cast<char>(character);
  while (write(paddedOutputFd, &byte, 1) < 0 && errno == EINTR) {
  }
  return character;
}

// The length of the delay "$<" number ["." digit] ["*"] ["/"] ">" at the start of `text`, or 0.
std::size_t delayLength(std::string_view text) {
  if (text.substr(0, 2) != "$<") return 0;
  std::size_t i = 2;
  const auto digits = [&] {
    const std::size_t first = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > first;
  };
  const bool whole = digits();
  bool fraction = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (!whole && !fraction) return 0;
  for (const char flag : {'*', '/'})
    if (i < text.size() && text[i] == flag) ++i;
  return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

}  // namespace

std::string terminfoString(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

void putTerminfo(int fd, const char* string) {
  if (string == nullptr || *string == '\0') return;
  paddedOutputFd = fd;
  tputs(string, 1, putByte);
}

std::string withoutPadding(std::string_view string) {
  std::string bare;
  for (std::size_t i = 0; i < string.size();) {
    if (const std::size_t delay = delayLength(string.substr(i))) {
      i += delay;
    } else {
      bare += string[i++];
    }
  }
  return bare;
}

}  // namespace haulaby
