#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "replay/script.hpp"

namespace haulaby::fuzz {

// A whole game as a fuzzer's input, so that every byte sequence is a game the runner can play:
// three bytes give the wall clock at the start (seconds since midnight, taken modulo a day), then
// records follow, each a tag byte and its value:
//   0x00..0x7F  a key: one byte, or a zero byte and a scan code for an extended key
//   0x80..0xBF  a key typed ahead, written as a key
//   0xC0..0xFD  a random value: three bytes n, the value n / 2^24 (exact in single precision)
//   0xFE        strict: from here a draw that finds no value left ends the run
//   0xFF        idle: one byte n, the next n reads (at least 1) that find the keyboard queue empty
//               find no key
// Random values, keys typed ahead and strict take effect after the key (or idle) before them, as
// the directives of a script do. At most `maxKeys` keys and idles are read, so that every input
// ends soon.
Script readGameInput(std::span<const std::uint8_t> bytes, std::size_t maxKeys);

// The input that reads as the script (for the seed corpus, made from the replay scripts). Random
// values are carried to the nearest multiple of 2^-24.
std::vector<std::uint8_t> writeGameInput(const Script& script);

}  // namespace haulaby::fuzz
