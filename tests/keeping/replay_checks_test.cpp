#include "keeping/replay_checks.hpp"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "keeping/keeping_fixture.hpp"

#include "keeping/journal_reading.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby {
namespace {

using test::read;

struct Checked {
  std::string transcript;
  std::optional<JournalDifference> failure;
};
Checked replayWithChecks(const std::string& text) {
  ReplayChecks checks(readJournalNotes(text));
  std::ostringstream transcript;
  playScript(read(text), transcript, [&](const Ports& ports) { checks.play(ports); }, checks.screenWritten());
  return {transcript.str(), checks.firstFailure()};
}

std::string withoutComments(const std::string& text) {
  std::istringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.rfind('#', 0) != 0) kept += line + "\n";
  return kept;
}

// A journal replays with its checks holding, and with them or without the run is the same.
TEST(ReplayChecks, AJournalReplaysWithEveryCheckHolding) {
  for (const char* name : {"trip_middle_route", "road_crash_start_over", "opening_instructions_twice"}) {
    SCOPED_TRACE(name);
    const std::string journal = test::journalOf(test::scriptText(name)).journal;
    const Checked checked = replayWithChecks(journal);
    EXPECT_FALSE(checked.failure.has_value()) << describeDifference(*checked.failure);
    std::ostringstream plain;
    playScript(read(withoutComments(journal)), plain, playGame);
    EXPECT_EQ(checked.transcript, plain.str());
  }
}

// A check that does not hold is reported, the first of them: its line, the keys read before it, and
// where the game stood; the run goes on to its end as before.
TEST(ReplayChecks, TheFirstCheckThatDoesNotHoldIsReported) {
  const std::string journal = test::journalOf(test::scriptText("road_police_fine")).journal;
  std::string altered = journal;
  std::size_t at = 0;
  for (int check = 0; check < 8; ++check) at = altered.find("# haulaby screen ", at) + 1;
  at += 16;
  altered.replace(at, 16, "0123456789abcdef");
  const int line = 1 + static_cast<int>(std::count(altered.begin(), altered.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  // A later check altered too: only the first is said.
  const std::size_t later = altered.find("# haulaby screen ", at) + 17;
  altered.replace(later, 16, "fedcba9876543210");
  const Checked checked = replayWithChecks(altered);
  ASSERT_TRUE(checked.failure.has_value());
  EXPECT_EQ(checked.failure->line, line);
  // The eighth check stands before the second answer at 55, at the third dashboard.
  EXPECT_EQ(describeDifference(*checked.failure),
            "differs after key 19 (Monday 12 Noon, 2573 miles to go), line " + std::to_string(line) +
                ": the screen is not the one the journal saw");
  EXPECT_EQ(checked.transcript, replayWithChecks(journal).transcript);
}

}  // namespace
}  // namespace haulaby
