// Terminal input from the fuzzer's bytes into the key decoder: characters (any 24-bit value, also
// ones no terminal sends), ncurses key codes (any 16-bit value) and characters behind an Esc.
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/keys.hpp"
#include "fuzz/fuzz_failure.hpp"
#include "frontends/terminal/key_decoder.hpp"

namespace {

using namespace haulaby;

// What the game's queue can hold: one character, or a zero and a scan code.
bool isGameKey(const std::string& key) { return (key.size() == 1 && key[0] != '\0') || keys::isExtended(key); }

void check(const DecodedKey& decoded) {
  if (decoded.kind == DecodedKey::Kind::Key) {
    if (!isGameKey(decoded.key)) fuzz::fail("a key of " + std::to_string(decoded.key.size()) + " characters");
  } else if (!decoded.key.empty()) {
    fuzz::fail("a key that is no key carries text");
  }
}

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return size_ == 0; }
  std::uint32_t take(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count && size_ > 0; ++i, ++data_, --size_) value = value << 8 | *data_;
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace

// Each event is a byte that says what it is, then its value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KeyDecoder decoder;
  Bytes bytes(data, size);
  while (!bytes.empty()) {
    switch (bytes.take(1) % 3) {
      case 0:
        check(decoder.decodeCharacter(static_cast<char32_t>(bytes.take(3))));
        break;
      case 1:
        check(decoder.decodeKeyCode(static_cast<std::int16_t>(bytes.take(2))));
        break;
      default:
        if (const auto decoded = KeyDecoder::decodeAlt(static_cast<char32_t>(bytes.take(3)))) check(*decoded);
        break;
    }
  }
  return 0;
}
