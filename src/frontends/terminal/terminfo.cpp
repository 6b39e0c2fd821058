#include "frontends/terminal/terminfo.hpp"

#include <curses.h>
#include <term.h>

namespace haulaby {

std::string terminfoString(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace haulaby
