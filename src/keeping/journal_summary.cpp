#include "keeping/journal_summary.hpp"

#include <exception>
#include <variant>

#include "console/audio_out.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "flow/play_game.hpp"
#include "keeping/catch_up.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/where_it_stood.hpp"
#include "replay/run_end.hpp"
#include "replay/virtual_clock.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby {

namespace {

// The keys of a machine that the game never reaches.
class NoKeys final : public KeySource {
 public:
  std::string pollKey() override { return {}; }
  void discardTypeAhead() override {}
  void waitUntil(double, bool) override { throw ForcedEnd(std::string(kOutOfKeys)); }
};

constexpr std::string_view kCaughtUp = "caught up";

}  // namespace

JournalSummary describeJournal(std::string_view text) {
  JournalSummary summary;
  auto read = readJournal(text);
  if (const auto* error = std::get_if<ScriptError>(&read)) {
    summary.problem = "line " + std::to_string(error->line) + ": " + error->message;
    return summary;
  }
  const Journal& journal = std::get<Journal>(read);
  VirtualDisplay display;
  NoKeys keys;
  VirtualClock clock;
  SilentAudio audio;
  // The game's own generator, as the machine that continues it has.
  RandomGenerator random;
  WhereItStood where;
  CatchUp catchUp(journal, {display, keys, clock, audio, random}, where, [&]() -> Ports {
    summary.stood = where.describe();
    throw ForcedEnd(std::string(kCaughtUp));
  });
  try {
    playObservedGame(catchUp.ports(), where);
    summary.problem = "its game had ended";
  } catch (const ForcedEnd&) {
    if (catchUp.difference()) summary.problem = describeDifference(*catchUp.difference());
  } catch (const std::exception& fault) {
    summary.problem = std::string("it cannot be played: ") + fault.what();
  }
  return summary;
}

}  // namespace haulaby
