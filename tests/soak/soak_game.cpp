#include "soak/soak_game.hpp"

#include <random>

#include "console/audio_out.hpp"
#include "console/console.hpp"
#include "console/display.hpp"
#include "console/forced_end.hpp"
#include "console/ports.hpp"
#include "flow/game_flow.hpp"
#include "game/game.hpp"
#include "invariants/game_invariants.hpp"
#include "invariants/screen_invariants.hpp"
#include "invariants/spoken_invariants.hpp"
#include "replay/virtual_clock.hpp"
#include "soak/game_log.hpp"
#include "soak/random_player.hpp"
#include "soak/steered_random.hpp"
#include "telling/announcement_stream.hpp"

namespace haulaby::soak {

namespace {

void require(const std::optional<std::string>& broken) {
  if (broken) throw Broken(*broken);
}

// Holds every screen presented, and the state as it is then, to the rules.
class Referee final : public Display {
 public:
  void watch(const GameState& state) { state_ = &state; }
  void present(const Screen& screen, CursorShape) override {
    require(watch_.check(screen));
    if (state_ != nullptr) require(invariants::checkGameState(*state_));
  }

 private:
  const GameState* state_ = nullptr;
  invariants::ScreenWatch watch_;
};

// Every line the game is told in holds to the rules. The first broken one is kept rather than
// thrown, since the console says its last lines as it goes, when nothing may be thrown.
class SpokenReferee final : public AnnouncementSink {
 public:
  void say(std::string_view line, bool) override {
    if (!broken) broken = invariants::checkSpokenLine(line);
  }
  std::optional<std::string> broken;
};

// The player as the game reads it, with the screen and the state checked at every read: a player who
// always has a key ready lets the game go on without waiting, so most screens are seen only here.
// In a game that is told as text, the stream is asked for one of its reviews every so many reads.
class RefereedKeys final : public KeySource {
 public:
  RefereedKeys(RandomPlayer& player, Referee& referee, AnnouncementStream* stream)
      : player_(player), referee_(referee), stream_(stream) {}
  void watch(const Screen& screen) { screen_ = &screen; }
  std::string pollKey() override {
    if (screen_ != nullptr) referee_.present(*screen_, CursorShape::Hidden);
    if (stream_ != nullptr && ++polls_ % kPollsPerReview == 0)
      stream_->review(static_cast<Review>(polls_ / kPollsPerReview % 4));
    return player_.pollKey();
  }
  void discardTypeAhead() override { player_.discardTypeAhead(); }
  void waitUntil(double deadline, bool wakeOnKey) override { player_.waitUntil(deadline, wakeOnKey); }

 private:
  static constexpr long kPollsPerReview = 401;
  RandomPlayer& player_;
  Referee& referee_;
  AnnouncementStream* stream_;
  const Screen* screen_ = nullptr;
  long polls_ = 0;
};

// The personality of a game: most are played straight, some mostly in nonsense, some with values
// that sit at the edges most of the time.
Steering steeringFor(std::mt19937& pick) {
  switch (pick() % 8) {
    case 0: return {0.6, 0.1, 0.1};
    case 1: return {0.1, 0.5, 0.1};
    case 2: return {0.1, 0.1, 0.5};
    default: return {0.005, 0.03, 0.003};
  }
}

}  // namespace

GameOutcome playSoakGame(std::uint32_t seed, std::size_t maxKeys) {
  std::mt19937 pick(seed);
  const double startOfDay = static_cast<double>(pick() % 86400);
  const double soupRate = pick() % 4 == 0 ? 0.3 : 0.02;
  const Steering steering = steeringFor(pick);

  GameLog log(startOfDay);
  VirtualClock clock(startOfDay);
  RandomPlayer player(pick(), soupRate, maxKeys, clock, log);
  SteeredRandom random(pick(), steering, log);
  Referee referee;
  SilentAudio audio;
  // One game in sixteen is told as text as well, its spoken lines held to their rules: the stream
  // costs the soak more than the game itself does under the sanitizers.
  const bool told = pick() % 16 == 0;
  SpokenReferee spoken;
  AnnouncementStream stream(spoken);

  RefereedKeys keys(player, referee, told ? &stream : nullptr);
  // The ports as playGame takes them, with the console and the game built here, so that the
  // referee can see the state.
  const Ports ports{referee, keys, clock, audio, random, told ? &stream : nullptr};

  GameOutcome outcome;
  auto broken = [&](const std::string& what) {
    outcome.end = GameOutcome::End::Broken;
    outcome.broken = what;
  };
  {
    Console console(ports);
    Game game(console, random);
    player.watch(console.screen());
    keys.watch(console.screen());
    referee.watch(game.state);
    try {
      runGame(game);
      outcome.end = GameOutcome::End::Farewell;
      referee.present(console.screen(), CursorShape::Hidden);
    } catch (const ForcedEnd&) {
      outcome.end = GameOutcome::End::OutOfKeys;
    } catch (const Broken& rule) {
      broken(rule.what());
    } catch (const std::exception& fault) {
      broken(std::string("the game threw: ") + fault.what());
    }
  }
  if (spoken.broken && outcome.end != GameOutcome::End::Broken) broken(*spoken.broken);
  outcome.script = log.script();
  return outcome;
}

}  // namespace haulaby::soak
