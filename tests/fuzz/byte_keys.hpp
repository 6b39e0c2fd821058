#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "console/key_source.hpp"
#include "replay/virtual_clock.hpp"

namespace haulaby::fuzz {

// Keys typed from a fuzzer's bytes, one key a byte, except that a zero byte makes the byte after it
// the scan code of an extended key, as the PC reports those. Every read finds the next key; once
// the bytes have run out, a read or a wait for a key ends the run as a replay that ran out of keys.
class ByteKeys final : public KeySource {
 public:
  ByteKeys(std::span<const std::uint8_t> bytes, VirtualClock& clock) : bytes_(bytes), clock_(clock) {}

  std::string pollKey() override;
  void discardTypeAhead() override {}
  void waitUntil(double deadline, bool wakeOnKey) override;

  std::size_t keysRead() const { return keysRead_; }

 private:
  std::span<const std::uint8_t> bytes_;
  VirtualClock& clock_;
  std::size_t keysRead_ = 0;
};

}  // namespace haulaby::fuzz
