/*
 * Picks the weather of a leg by scaling a random draw with the distance driven, so the same draw
 * lands higher as the odometer grows. The result runs through the route's thresholds, and the kind
 * it hits becomes text, colour and factor in the game state. That stored factor is also how the
 * next call knows of a blizzard.
 */
#include "road/weather.hpp"

#include <string>

namespace haulaby {
namespace {

enum class Weather { Clear, Blizzard, Fog, LightSnow, Rain, WetRoad };

struct WeatherLook {
  const char* text;
  std::int16_t color;
  std::int16_t factor;
};

WeatherLook lookOf(Weather weather) {
  switch (weather) {
    case Weather::Clear: return {"clear & dry", 9, 1};
    case Weather::Blizzard: return {"B-L-I-Z-Z-A-R-D  !!", 15, 50};
    case Weather::Fog: return {"fog -- limited visibility", 6, 10};
    case Weather::LightSnow: return {"light snow", 11, 5};
    case Weather::Rain: return {"rain", 10, 5};
    case Weather::WetRoad: return {"clear, but roadway is wet", 14, 3};
  }
  return {"clear & dry", 9, 1};
}

struct Thresholds {
  float clearBelow;
  float blizzardAbove;
  float fogAbove;
  float thirdAbove;
};

// Route 0 middle, 1 northern, 2 southern: the south is mildest, the north harshest.
constexpr Thresholds kThresholds[3] = {
    {3400, 4900, 4700, 4200},
    {3300, 4800, 4600, 3800},
    {4000, 5700, 5500, 4400},
};

// Must stay equal to the factor lookOf gives Blizzard, and to no other kind's, or the test for a
// previous blizzard fails.
constexpr std::int16_t kBlizzardFactor = 50;

}  // namespace

void updateWeather(Game& game) {
  GameState& s = game.state;
  const Thresholds& t = kThresholds[s.route];
  // At odometer 1000 a draw of 0.9 gives 3600: on route 0 that is neither below 3400 nor above
  // 4200, so the road is wet.
  const float w = game.nextDraw() * (static_cast<float>(s.odometer) + 3000.0f);

  Weather weather = Weather::WetRoad;
  // A blizzard cannot clear up at once: after one, a low draw falls through every test to the wet road.
  if (w < t.clearBelow && s.weatherFactor != kBlizzardFactor) {
    weather = Weather::Clear;
  } else if (w > t.blizzardAbove) {
    weather = Weather::Blizzard;
  } else if (w > t.fogAbove) {
    weather = Weather::Fog;
  } else if (w > t.thirdAbove) {
    if (s.route == 1) {
      weather = Weather::LightSnow;
    } else if (s.route == 2) {
      weather = Weather::Rain;
    } else {
      // A draw of 0.2 gives k 1, light snow; 0.5 gives k 2, rain.
      const int k = static_cast<int>(3.0f * game.nextDraw()) + 1;
      weather = k == 1 ? Weather::LightSnow : Weather::Rain;
    }
  }

  const WeatherLook look = lookOf(weather);
  s.weatherText = look.text;
  s.weatherColor = look.color;
  s.weatherFactor = look.factor;
}

}  // namespace haulaby
