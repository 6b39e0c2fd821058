#pragma once

#include <stdexcept>
#include <string>

namespace haulaby {

// The one exception of the program: an end forced from outside the game (Ctrl+C, a closed
// terminal, a replay script that ran out). It unwinds through the game to main; no game code
// catches it.
class ForcedEnd : public std::runtime_error {
 public:
  explicit ForcedEnd(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace haulaby
