// The fuzzer's bytes as a replay script: the reader gives a script that the runner can play, or the
// line and reason why it cannot, and never anything else.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "console/keys.hpp"
#include "fuzz/fuzz_failure.hpp"
#include "replay/script.hpp"

namespace {

using namespace haulaby;

void checkEffects(const ScriptEffects& effects) {
  // The range is tested in negated form so that a NaN, which fails both comparisons, is reported
  // as well.
  for (const float value : effects.randomValues)
    if (!(value >= 0.0f && value < 1.0f)) fuzz::fail("a random value of " + std::to_string(value));
  for (const std::string& key : effects.aheadKeys)
    if (key.size() != 1 && !keys::isExtended(key)) fuzz::fail("a key typed ahead of " + std::to_string(key.size()) + " characters");
}

void checkScript(const Script& script) {
  if (!(script.startOfDay >= 0 && script.startOfDay < 86400)) fuzz::fail("a start of day at " + std::to_string(script.startOfDay));
  checkEffects(script.atStart);
  for (const ScriptedKey& key : script.keys) {
    // Negative counts are ruled out first, because the next two tests tell apart only zero (a key)
    // and above zero (an idle).
    if (key.idleReads < 0) fuzz::fail("an idle of " + std::to_string(key.idleReads) + " reads");
    if (key.idleReads > 0 && !key.key.empty()) fuzz::fail("an idle that types a key");
    if (key.idleReads == 0 && key.key.size() != 1 && !keys::isExtended(key.key))
      fuzz::fail("a key of " + std::to_string(key.key.size()) + " characters");
    // The two flags must differ, so equality catches both faults: a first key with no directive
    // text, and a later key of the same directive that carries text.
    if (key.firstOfDirective == key.directive.empty()) fuzz::fail("a directive's first key without its text");
    checkEffects(key.after);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view takes its length from size, so zero bytes inside the input reach the reader as text.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto reading = readScript(text);
  if (const auto* error = std::get_if<ScriptError>(&reading)) {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (error->line < 1 || error->line > lines) fuzz::fail("an error on line " + std::to_string(error->line));
    if (error->message.empty()) fuzz::fail("an error without a reason");
    return 0;
  }
  checkScript(std::get<Script>(reading));
  return 0;
}
