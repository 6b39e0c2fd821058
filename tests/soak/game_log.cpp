/*
 * Records the keys and random values in order and stops a game that keeps drawing or waiting
 * without a key.
 */
#include "soak/game_log.hpp"

namespace haulaby::soak {

void GameLog::step() {
  if (++stepsSinceKey_ > kMostStepsWithoutKey)
    throw Broken("the game drew and waited " + std::to_string(kMostStepsWithoutKey) + " times without reading a key");
}

void GameLog::key(const std::string& key) {
  writer_.keyRead(key);
  ++keys_;
  stepsSinceKey_ = 0;
}

void GameLog::value(float value) {
  // Counted before it is written, so a draw that throws is not in the script.
  step();
  writer_.randomDrawn(value);
}

void GameLog::wait() { step(); }

std::string GameLog::script() {
  writer_.finish();
  return text_.str();
}

}  // namespace haulaby::soak
