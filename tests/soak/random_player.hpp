#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "console/key_source.hpp"
#include "console/screen.hpp"
#include "replay/virtual_clock.hpp"
#include "soak/game_log.hpp"

namespace haulaby::soak {

// A player who reads the question on the screen and answers it, mostly sensibly and now and then
// not at all: a speed, a weight, hours, gallons or tires as the question asks, usually in range and
// sometimes far out of it or not a number; a key of the ones a key question takes; and, at the soup
// rate, any key the PC keyboard can send, editing keys in the middle of a line included. Every read
// finds a key until `maxKeys` have been read; then the run ends as a replay out of keys does.
class RandomPlayer final : public KeySource {
 public:
  RandomPlayer(std::uint32_t seed, double soupRate, std::size_t maxKeys, VirtualClock& clock, GameLog& log)
      : generator_(seed), soupRate_(soupRate), maxKeys_(maxKeys), clock_(clock), log_(log) {}
  // The screen whose questions the player reads.
  void watch(const Screen& screen) { screen_ = &screen; }

  std::string pollKey() override;
  void discardTypeAhead() override {}
  void waitUntil(double deadline, bool wakeOnKey) override;

 private:
  // The text of the cursor's row before the cursor: the question being asked.
  std::string question() const;
  void planAnswer();
  void planLine(const std::string& question);
  void planKey(const std::string& question);
  std::string number(const std::string& question);
  std::string soupKey();
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(generator_) < p; }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }

  std::mt19937 generator_;
  double soupRate_;
  std::size_t maxKeys_;
  VirtualClock& clock_;
  GameLog& log_;
  const Screen* screen_ = nullptr;
  std::deque<std::string> planned_;
};

}  // namespace haulaby::soak
