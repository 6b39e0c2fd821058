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
#include "replay/virtual_clock.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby {

namespace {

constexpr std::string_view kCaughtUp = "caught up";

// The keys after the hand-over: the game goes on, unseen and on the virtual clock, to the next key it
// waits for, which is where the player last saw it; there it stops.
class NextAnswer final : public KeySource {
 public:
  NextAnswer(VirtualClock& clock, const WhereItStood& where, std::string& stood)
      : clock_(clock), where_(where), stood_(stood) {}
  std::string pollKey() override { stop(); }
  void discardTypeAhead() override {}
  void waitUntil(double deadline, bool wakeOnKey) override {
    if (wakeOnKey) stop();
    clock_.advanceTo(deadline);
  }

 private:
  [[noreturn]] void stop() {
    stood_ = where_.describe();
    throw ForcedEnd(std::string(kCaughtUp));
  }
  VirtualClock& clock_;
  const WhereItStood& where_;
  std::string& stood_;
};

}  // namespace

JournalSummary describeJournal(std::string_view text) {
  JournalSummary summary;
  auto read = readJournal(text);
  if (const auto* error = std::get_if<ScriptError>(&read)) {
    summary.problem = describeScriptError(*error);
    return summary;
  }
  const Journal& journal = std::get<Journal>(read);
  VirtualDisplay display;
  VirtualClock clock;
  SilentAudio audio;
  // The game's own generator, as the machine that continues it has.
  RandomGenerator random;
  WhereItStood where;
  NextAnswer keys(clock, where, summary.stood);
  const Ports machine{display, keys, clock, audio, random, nullptr};
  CatchUp catchUp(journal, machine, where, [&] { return machine; });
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
