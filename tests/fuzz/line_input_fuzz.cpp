// Keys from the fuzzer's bytes into the prompted line input: the line editor, then the conversion to
// text, a 16-bit integer or a real, asked again and again until the keys run out.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "console/audio_out.hpp"
#include "console/console.hpp"
#include "console/forced_end.hpp"
#include "fuzz/byte_keys.hpp"
#include "fuzz/checked_display.hpp"
#include "fuzz/fuzz_failure.hpp"
#include "invariants/screen_invariants.hpp"
#include "replay/virtual_clock.hpp"

namespace {

using namespace haulaby;

// The longest line the editor takes.
constexpr std::size_t kLongestLine = 255;

void answer(Console& console, int kind, const std::string& prompt) {
  switch (kind) {
    case 0: {
      const std::string text = console.inputText(prompt);
      if (text.size() > kLongestLine) fuzz::fail("a text of " + std::to_string(text.size()) + " characters");
      break;
    }
    case 1:
      console.inputInteger(prompt);
      break;
    default: {
      const float value = console.inputReal(prompt);
      if (!std::isfinite(value)) fuzz::fail("a real that is not finite: " + std::to_string(value));
      break;
    }
  }
}

}  // namespace

// The first byte picks the conversion and the prompt's length, the next two the cell where the
// prompt starts (so that lines run over the last column and scroll the screen); the rest are keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int kind = data[0] % 3;
  const std::string prompt(static_cast<std::size_t>(data[0] / 3 % 82), 'p');
  VirtualClock clock;
  fuzz::ByteKeys keys(std::span(data + 3, size - 3), clock);
  fuzz::CheckedDisplay display;
  SilentAudio audio;
  Console console(display, keys, clock, audio);
  console.moveCursor(data[1] % kRows + 1, data[2] % kColumns + 1);
  try {
    for (;;) {
      answer(console, kind, prompt);
      fuzz::require(invariants::checkScreen(console.screen()));
    }
  } catch (const ForcedEnd&) {
  }
  fuzz::require(invariants::checkScreen(console.screen()));
  return 0;
}
