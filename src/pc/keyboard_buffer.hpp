#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace haulaby::pc {

// The PC BIOS's keyboard buffer: room for 15 keys. A key typed while 15 wait is dropped (the PC
// beeps), so a player who types far ahead of the game loses the excess, as on the real machine.
class KeyboardBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  // Queues a key behind those waiting; false, and the key dropped, when the buffer is full.
  bool push(std::string key) {
    if (count_ == kCapacity) return false;
    keys_[(first_ + count_) % kCapacity] = std::move(key);
    ++count_;
    return true;
  }
  // The oldest key waiting, taken out; "" when none waits.
  std::string pop() {
    if (count_ == 0) return {};
    std::string key = std::move(keys_[first_]);
    first_ = (first_ + 1) % kCapacity;
    --count_;
    return key;
  }
  void clear() {
    first_ = 0;
    count_ = 0;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<std::string, kCapacity> keys_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace haulaby::pc
