// How fast a kept game goes on: a journal of five trips caught up to where it was cut short, as the
// offer page describes it and as continuing plays it; and what making each key durable costs.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>

#include "console/audio_out.hpp"
#include "console/console_events_list.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "flow/play_game.hpp"
#include "keeping/catch_up.hpp"
#include "keeping/journal_file.hpp"
#include "keeping/journal_notes.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/journal_recorder.hpp"
#include "keeping/journal_summary.hpp"
#include "keeping/memory_journal.hpp"
#include "keeping/where_it_stood.hpp"
#include "replay/virtual_clock.hpp"
#include "replay/virtual_machine.hpp"
#include "steady_driver.hpp"

namespace {

using namespace haulaby;

// The journal of a game of five trips, cut short before its farewell's last answer.
const std::string& fiveTrips() {
  static const std::string journal = [] {
    VirtualClock clock;
    bench::SteadyDriver driver(clock, 5);
    VirtualDisplay display;
    SilentAudio audio;
    RandomGenerator random;
    MemoryJournal kept;
    {
      JournalRecorder recorder(kept, {display, driver, clock, audio, random, &driver}, journalHead());
      playGame(recorder.ports());
    }
    if (!driver.allTripsMade()) throw std::logic_error("the steady driver did not make its five trips");
    std::string text = kept.text();
    // The last key line goes: what is left was cut short at the farewell's question.
    text.erase(text.rfind("\nkeys ") + 1);
    return text;
  }();
  return journal;
}

// The live keys of a game that goes on: the benchmark stops at the hand-over.
class StopAtTheHandOver final : public KeySource {
 public:
  std::string pollKey() override { throw ForcedEnd("handed over"); }
  void discardTypeAhead() override {}
  void waitUntil(double, bool) override { throw ForcedEnd("handed over"); }
};

void BM_CatchUpFiveTrips(benchmark::State& state) {
  const std::string& text = fiveTrips();
  for (auto _ : state) {
    const auto read = readJournal(text);
    const Journal& journal = std::get<Journal>(read);
    VirtualDisplay display;
    StopAtTheHandOver keys;
    VirtualClock clock;
    SilentAudio audio;
    RandomGenerator random;
    const Ports machine{display, keys, clock, audio, random, nullptr};
    WhereItStood where;
    CatchUp catchUp(journal, machine, where, [&] { return machine; });
    try {
      playObservedGame(catchUp.ports(), where);
    } catch (const ForcedEnd&) {
    }
    if (!catchUp.live()) throw std::logic_error("the five trips did not play the same");
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["keys"] = static_cast<double>(readJournalNotes(text).directiveLines.size());
}
BENCHMARK(BM_CatchUpFiveTrips)->Unit(benchmark::kMillisecond);

void BM_DescribeFiveTrips(benchmark::State& state) {
  for (auto _ : state) {
    const JournalSummary summary = describeJournal(fiveTrips());
    if (!summary.problem.empty()) throw std::logic_error(summary.problem);
    benchmark::DoNotOptimize(summary.stood.size());
  }
}
BENCHMARK(BM_DescribeFiveTrips)->Unit(benchmark::kMillisecond);

// A key as the journal writes it, then on the disk before the game acts on it: one write and one
// fdatasync, in the folder TMPDIR names (the state folder's disk is the one that counts).
void BM_KeyMadeDurable(benchmark::State& state) {
  std::string path = (std::filesystem::temp_directory_path() / "haulaby-bench-XXXXXX").string();
  const int fd = ::mkstemp(path.data());
  if (fd < 0) throw std::runtime_error("cannot make a file in the temporary folder");
  JournalFile journal(UniqueFd(fd), UniqueFd(), "", path);
  for (auto _ : state) {
    journal.write("# haulaby screen 0123456789abcdef\nkeys 5");
    journal.makeDurable();
  }
  if (!journal.failure().empty()) state.SkipWithError(journal.failure().c_str());
  ::unlink(path.c_str());
}
BENCHMARK(BM_KeyMadeDurable)->Unit(benchmark::kMicrosecond);

}  // namespace
