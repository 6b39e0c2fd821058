/*
 * Turns a fuzzer's bytes into a Script and a Script back into such bytes. The input is three bytes
 * for the start of the day, then records that each begin with a tag byte. The reader gives every
 * tag value a meaning and accepts input that stops anywhere, while the writer uses one tag for
 * each kind of record. Random values, strict marks and ahead keys belong to the last key before
 * them, or to the start of the script if no key has come yet.
 */
#include "fuzz/game_input.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/keys.hpp"

namespace haulaby::fuzz {

namespace {

constexpr std::uint8_t kKey = 0x00;
constexpr std::uint8_t kAheadKey = 0x80;
constexpr std::uint8_t kRandomValue = 0xC0;
constexpr std::uint8_t kStrict = 0xFE;
constexpr std::uint8_t kIdle = 0xFF;
constexpr double kValueSteps = 16777216.0;  // 2^24
constexpr int kSecondsPerDay = 86400;

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool empty() const { return bytes_.empty(); }
  // Big-endian; when the bytes run out it returns what it has, unpadded: take(3) on 01 02 gives
  // 0x0102, and on nothing 0.
  std::uint32_t take(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count && !bytes_.empty(); ++i) {
      value = value << 8 | bytes_.front();
      bytes_ = bytes_.subspan(1);
    }
    return value;
  }
  std::string key() {
    const auto first = static_cast<std::uint8_t>(take(1));
    if (first != 0) return std::string(1, static_cast<char>(first));
    return keys::extended(static_cast<unsigned char>(take(1)));
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

void writeKey(std::vector<std::uint8_t>& out, std::uint8_t tag, const std::string& key) {
  out.push_back(tag);
  for (const char c : key) out.push_back(static_cast<std::uint8_t>(c));
}

void writeEffects(std::vector<std::uint8_t>& out, const ScriptEffects& effects) {
  for (const float value : effects.randomValues) {
    // The clamp keeps 1.0 within three bytes, as FF FF FF; 0.5 becomes 80 00 00.
    const auto n = static_cast<std::uint32_t>(std::clamp(std::round(value * kValueSteps), 0.0, kValueSteps - 1));
    out.insert(out.end(), {kRandomValue, static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
                           static_cast<std::uint8_t>(n)});
  }
  if (effects.strict) out.push_back(kStrict);
  for (const std::string& key : effects.aheadKeys) writeKey(out, kAheadKey, key);
}

}  // namespace

Script readGameInput(std::span<const std::uint8_t> bytes, std::size_t maxKeys) {
  Script script;
  Reader reader(bytes);
  script.startOfDay = static_cast<double>(reader.take(3) % kSecondsPerDay);
  // Looked up afresh for each effect, since adding a key changes which one is last and may move
  // them all.
  auto pending = [&]() -> ScriptEffects& { return script.keys.empty() ? script.atStart : script.keys.back().after; };
  while (!reader.empty()) {
    const auto tag = static_cast<std::uint8_t>(reader.take(1));
    if (tag < kAheadKey || tag == kIdle) {
      if (script.keys.size() == maxKeys) break;
      ScriptedKey key;
      // A count of 0 is read as 1, because idleReads of 0 marks a real key press to the writer.
      if (tag == kIdle)
        key.idleReads = std::max(1, static_cast<int>(reader.take(1)));
      else
        key.key = reader.key();
      script.keys.push_back(std::move(key));
    } else if (tag < kRandomValue) {
      pending().aheadKeys.push_back(reader.key());
    } else if (tag < kStrict) {
      pending().randomValues.push_back(static_cast<float>(reader.take(3) / kValueSteps));
    } else {
      pending().strict = true;
    }
  }
  return script;
}

std::vector<std::uint8_t> writeGameInput(const Script& script) {
  const auto seconds = static_cast<std::uint32_t>(script.startOfDay) % kSecondsPerDay;
  std::vector<std::uint8_t> out = {static_cast<std::uint8_t>(seconds >> 16), static_cast<std::uint8_t>(seconds >> 8),
                                   static_cast<std::uint8_t>(seconds)};
  writeEffects(out, script.atStart);
  // 600 idle reads become counts of 255, 255 and 90, which read back as three script entries with
  // the effects on the last.
  for (const ScriptedKey& key : script.keys) {
    // An idle of more than 255 reads is written as several.
    for (int reads = key.idleReads; reads > 0; reads -= 255)
      out.insert(out.end(), {kIdle, static_cast<std::uint8_t>(std::min(reads, 255))});
    if (key.idleReads == 0) writeKey(out, kKey, key.key);
    writeEffects(out, key.after);
  }
  return out;
}

}  // namespace haulaby::fuzz
