#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "console/random_generator.hpp"
#include "console/random_source.hpp"

namespace haulaby {

// The script's random values first, then the game's own generator. Seeding reaches the generator
// only, never the queue. Once strict, a draw that finds the queue empty ends the run.
class ScriptedRandom final : public RandomSource {
 public:
  // The next value of the queue, or of the generator while the queue is empty. Throws ForcedEnd
  // "out of random values" when strict and the queue is empty.
  float next() override;
  void seed(std::int16_t value) override { generator_.seed(value); }

  void append(const std::vector<float>& values) { queue_.insert(queue_.end(), values.begin(), values.end()); }
  void makeStrict() { strict_ = true; }

  // How many values the game took from the queue, how many wait there, and all draws made.
  std::size_t taken() const { return taken_; }
  std::size_t waiting() const { return queue_.size(); }
  std::size_t drawn() const { return drawn_; }

 private:
  RandomGenerator generator_;
  std::deque<float> queue_;
  bool strict_ = false;
  std::size_t taken_ = 0;
  std::size_t drawn_ = 0;
};

}  // namespace haulaby
