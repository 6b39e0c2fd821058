/*
 * Feeds hours awake and the ratio of hours elapsed to hours slept through updateDriverCondition,
 * then compares the fatigue factor, colour and text it leaves in the state. A fresh machine per
 * row keeps one result out of the next. The rows sit on or close to the limits, so a moved limit
 * or a changed order of checks shows up as a wrong factor.
 */
#include "road/driver_condition.hpp"

#include <gtest/gtest.h>

#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

struct ConditionCase {
  const char* name;
  std::int16_t hoursAwake;
  std::int16_t hoursElapsed;
  std::int16_t hoursSlept;
  std::int16_t factor;
  std::int16_t color;
  const char* text;
};

constexpr const char* kExhausted = "..E.X.H.A.U.S.T.E.D..";
constexpr const char* kFatigued = "fatigued...you're getting sleepy";

TEST(UpdateDriverCondition, TakesTheFirstConditionThatHolds) {
  // At 10 hours awake, 21 / 7 = 3 still gives factor 4, while 301 / 100 = 3.01 gives 25.
  const ConditionCase cases[] = {
      {"departure", 3, 1, 7, 1, 9, "rested & rearing to go."},
      {"after the first leg", 4, 2, 7, 2, 12, "fine"},
      {"ratio 2.4", 3, 24, 10, 2, 12, "fine"},
      {"ratio 2.6", 3, 26, 10, 4, 10, "  b o r e d"},
      {"ratio 3 awake 10", 10, 21, 7, 4, 10, "  b o r e d"},
      {"ratio 3.01 awake 10", 10, 301, 100, 25, 14, kFatigued},
      {"awake 12", 12, 14, 7, 8, 11, "  t i r e d  !!"},
      {"awake 16", 16, 14, 7, 25, 14, kFatigued},
      {"awake 19", 19, 14, 7, 25, 14, kFatigued},
      {"awake 20", 20, 14, 7, 100, 15, kExhausted},
      {"ratio 4", 3, 28, 7, 25, 14, kFatigued},
      {"ratio 4.01", 0, 401, 100, 100, 15, kExhausted},
  };
  for (const auto& c : cases) {
    TestMachine m;
    GameState& s = m.game.state;
    s.hoursAwake = c.hoursAwake;
    s.hoursElapsed = c.hoursElapsed;
    s.hoursSlept = c.hoursSlept;
    // Starting at 2 tells an increment from a plain set: factor 100 must leave 3.
    s.exhaustedCount = 2;
    updateDriverCondition(m.game);
    EXPECT_EQ(s.fatigueFactor, c.factor) << c.name;
    EXPECT_EQ(s.feelingColor, c.color) << c.name;
    EXPECT_EQ(s.feelingText, c.text) << c.name;
    EXPECT_EQ(s.exhaustedCount, c.factor == 100 ? 3 : 2) << c.name;
    EXPECT_EQ(m.random.drawn, 0) << c.name;
  }
}

}  // namespace
}  // namespace haulaby
