#include "fuzz/byte_keys.hpp"

#include <cmath>
#include <stdexcept>

#include "console/forced_end.hpp"
#include "console/keys.hpp"

namespace haulaby::fuzz {

std::string ByteKeys::pollKey() {
  if (bytes_.empty()) throw ForcedEnd("out of keys");
  const std::uint8_t first = bytes_.front();
  bytes_ = bytes_.subspan(1);
  ++keysRead_;
  if (first != 0) return std::string(1, static_cast<char>(first));
  // A zero at the very end has no scan code after it: the PC's NUL key (Ctrl+@) is scan code 3.
  const std::uint8_t scan = bytes_.empty() ? 3 : bytes_.front();
  if (!bytes_.empty()) bytes_ = bytes_.subspan(1);
  return keys::extended(scan);
}

void ByteKeys::waitUntil(double deadline, bool wakeOnKey) {
  if (wakeOnKey && !bytes_.empty()) return;
  if (wakeOnKey && std::isinf(deadline)) throw ForcedEnd("out of keys");
  // A wait that can be woken by nothing and ends never would hang the game.
  if (std::isinf(deadline)) throw std::logic_error("a wait without end and without keys");
  clock_.advanceTo(deadline);
}

}  // namespace haulaby::fuzz
