/*
 * Checks how updateWeather turns the route, the odometer and the last weather into a new kind of
 * weather. The cases fit w = odometer * draw, compared with thresholds of the route, so bad
 * weather becomes possible only as miles add up. Routes are 0 for middle, 1 for northern and 2 for
 * southern.
 */
#include "road/weather.hpp"

#include <gtest/gtest.h>

#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

struct WeatherCase {
  const char* name;
  std::int16_t route;
  std::int16_t odometer;
  std::int16_t lastFactor;
  // An initializer_list does not own its values; they live as long as the `cases` array, so it
  // must not outlive that array.
  std::initializer_list<float> draws;
  const char* text;
  std::int16_t color;
  std::int16_t factor;
};

// On the northern route 3600 * 0.5 = 1800 is no longer clear, and 6600 * 0.5 = 3300 is still fog
// while 0.51 gives 3366 and a blizzard.
TEST(UpdateWeather, PicksTheKindByRouteThresholdsAndBlizzardMemory) {
  const WeatherCase cases[] = {
      // At odometer 0 no draw reaches any clear threshold.
      {"middle start", 0, 0, 0, {0.9999f}, "clear & dry", 9, 1},
      {"northern start", 1, 0, 0, {0.9999f}, "clear & dry", 9, 1},
      {"southern start", 2, 0, 0, {0.9999f}, "clear & dry", 9, 1},
      {"northern at 300", 1, 300, 0, {0.9999f}, "clear & dry", 9, 1},
      {"after a blizzard", 1, 0, 50, {0.0f}, "clear, but roadway is wet", 14, 3},
      // w exactly on a threshold is neither below nor above it.
      {"w equals northern clear", 1, 3600, 1, {0.5f}, "clear, but roadway is wet", 14, 3},
      {"w equals middle clear", 0, 3800, 1, {0.5f}, "clear, but roadway is wet", 14, 3},
      {"w equals northern blizzard", 1, 6600, 1, {0.5f}, "fog -- limited visibility", 6, 10},
      {"northern blizzard", 1, 6600, 1, {0.51f}, "B-L-I-Z-Z-A-R-D  !!", 15, 50},
      {"southern fog", 2, 8000, 1, {0.51f}, "fog -- limited visibility", 6, 10},
      {"northern light snow", 1, 5000, 1, {0.5f}, "light snow", 11, 5},
      {"southern rain", 2, 6000, 1, {0.5f}, "rain", 10, 5},
      {"middle second draw 1", 0, 6000, 1, {0.5f, 0.0f}, "light snow", 11, 5},
      {"middle second draw 2", 0, 6000, 1, {0.5f, 0.34f}, "rain", 10, 5},
      {"middle second draw 3", 0, 6000, 1, {0.5f, 0.99f}, "rain", 10, 5},
      {"middle wet road", 0, 6000, 1, {0.45f}, "clear, but roadway is wet", 14, 3},
  };
  for (const auto& c : cases) {
    TestMachine m;
    m.game.state.route = c.route;
    m.game.state.odometer = c.odometer;
    m.game.state.weatherFactor = c.lastFactor;
    m.random.give(c.draws);
    updateWeather(m.game);
    EXPECT_EQ(m.game.state.weatherText, c.text) << c.name;
    EXPECT_EQ(m.game.state.weatherColor, c.color) << c.name;
    EXPECT_EQ(m.game.state.weatherFactor, c.factor) << c.name;
    // The count matters because only the middle route's snow or rain takes a second draw.
    EXPECT_EQ(m.random.drawn, static_cast<int>(c.draws.size())) << c.name;
  }
}

}  // namespace
}  // namespace haulaby
