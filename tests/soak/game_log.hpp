#pragma once

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>

#include "replay/script_writer.hpp"

namespace haulaby::soak {

// A rule the game broke, or a game that went on without asking for keys: the soak stops that game
// and reports it. It unwinds through the game as an end forced from outside does.
class Broken : public std::runtime_error {
 public:
  explicit Broken(const std::string& what) : std::runtime_error(what) {}
};

// Everything a soak game was given, in order: the keys it read and the random values it drew, written
// down as the recorder writes a game, so that a broken game can be played again, draw for draw.
// It also notices a game that draws or waits on and on without reading a key (a hang).
class GameLog {
 public:
  explicit GameLog(double startOfDay)
      : writer_(text_, "A soak game, every key and every random value as the game was given them.", startOfDay) {}

  void key(const std::string& key);
  void value(float value);
  void wait();

  std::size_t keys() const { return keys_; }
  // The script for haulaby-replay: the clock, strict, and every key with the values drawn after it.
  // Nothing is written down after it.
  std::string script();

 private:
  // Far more than any screen needs between two keys (a tune, a long rest) and far fewer than a hang makes.
  static constexpr std::size_t kMostStepsWithoutKey = 100000;
  void step();

  std::ostringstream text_;
  ScriptWriter writer_;
  std::size_t keys_ = 0;
  std::size_t stepsSinceKey_ = 0;
};

}  // namespace haulaby::soak
