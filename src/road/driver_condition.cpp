/*
 * Turns hours awake and the ratio of elapsed to slept hours into one fatigue level with its text
 * and colour. Exhaustion is tested first, then the bands from rested upward, so the order of the
 * branches matters.
 */
#include "road/driver_condition.hpp"

#include "console/int16.hpp"

namespace haulaby {

void updateDriverCondition(Game& game) {
  GameState& s = game.state;
  const float ratio = static_cast<float>(s.hoursElapsed) / static_cast<float>(s.hoursSlept);
  const std::int16_t awake = s.hoursAwake;

  if (awake > 19 || ratio > 4.0f) {
    s.fatigueFactor = 100;
    s.feelingColor = 15;
    s.feelingText = "..E.X.H.A.U.S.T.E.D..";
    // Above 6 this count makes driveLeg crash the truck; feeling better does not lower it here.
    addToInt16(s.exhaustedCount, 1);
  } else if (awake < 4 && ratio < 2.3f) {
    s.fatigueFactor = 1;
    s.feelingColor = 9;
    s.feelingText = "rested & rearing to go.";
  } else if (awake < 8 && ratio < 2.5f) {
    s.fatigueFactor = 2;
    s.feelingColor = 12;
    s.feelingText = "fine";
  } else if (awake < 12 && ratio <= 3.0f) {
    s.fatigueFactor = 4;
    s.feelingColor = 10;
    s.feelingText = "  b o r e d";
  } else if (awake < 16 && ratio <= 3.0f) {
    s.fatigueFactor = 8;
    s.feelingColor = 11;
    s.feelingText = "  t i r e d  !!";
  } else {
    // Awake 5 hours with a ratio of 3.5 lands here: too high for the bands above, yet not over 4.
    s.fatigueFactor = 25;
    s.feelingColor = 14;
    s.feelingText = "fatigued...you're getting sleepy";
  }
}

}  // namespace haulaby
