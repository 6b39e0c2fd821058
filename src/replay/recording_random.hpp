#pragma once

#include <cstdint>

#include "console/random_source.hpp"
#include "replay/script_writer.hpp"

namespace haulaby {

// A random source that passes everything on to the real one and tells the script writer every value
// drawn. Seeding is not written: the script pins every value, so the replay never needs the seed.
class RecordingRandom final : public RandomSource {
 public:
  RecordingRandom(RandomSource& random, ScriptWriter& writer) : random_(random), writer_(writer) {}

  float next() override {
    const float value = random_.next();
    writer_.randomDrawn(value);
    return value;
  }
  void seed(std::int16_t value) override { random_.seed(value); }

 private:
  RandomSource& random_;
  ScriptWriter& writer_;
};

}  // namespace haulaby
