#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace haulaby {

// The PC's keyboard buffer held 15 keys; a key typed while it was full was refused at once.
inline constexpr std::size_t kKeyboardBufferKeys = 15;

// The keys typed and not yet read, as the PC kept them: in order, at most kKeyboardBufferKeys.
// Bounding the queue is what keeps a long paste from holding the game for minutes: the keys
// beyond the fifteen are gone as they arrive, as on the PC, instead of each waiting its turn.
class KeyboardBuffer {
 public:
  // Adds a key; when 15 already wait, drops it and returns false.
  bool push(std::string key) {
    if (count_ == kKeyboardBufferKeys) return false;
    keys_[(first_ + count_) % kKeyboardBufferKeys] = std::move(key);
    ++count_;
    return true;
  }
  // The oldest key, taken out; "" when none waits.
  std::string pop() {
    if (count_ == 0) return {};
    std::string key = std::move(keys_[first_]);
    first_ = (first_ + 1) % kKeyboardBufferKeys;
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
  std::array<std::string, kKeyboardBufferKeys> keys_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace haulaby
