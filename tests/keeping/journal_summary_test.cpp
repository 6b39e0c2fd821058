#include "keeping/journal_summary.hpp"

#include <stdlib.h>
#include <time.h>

#include <string>

#include <gtest/gtest.h>

#include "keeping/keeping_fixture.hpp"

#include "keeping/journal_reading.hpp"
#include "keeping/offer_page.hpp"

namespace haulaby {
namespace {

// Keys of a calm game whose draws all come from the game's own generator.
const std::string kCalmGame = "keys \\s\nline no\nkeys 2\nline 40000\nkeys n\nkeys m\nline 55\nline 55\nkeys y\n";

// The journal up to the end of its `nth` directive line `directive`.
std::string cutAfter(const std::string& journal, const std::string& directive, int nth = 1) {
  std::size_t at = 0;
  for (int n = 0; n < nth; ++n) at = journal.find("\n" + directive + "\n", at) + 1;
  EXPECT_NE(at, 0u) << directive;
  return journal.substr(0, at + directive.size() + 1);
}

// Where a game stood when it was cut short, at the question after its last answer: the title, the
// terminal, or the trip's day and time and miles to go as its dashboard showed them; and why one
// cannot go on.
TEST(DescribeJournal, SaysWhereTheGameStoodOrWhyItCannotGoOn) {
  const std::string journal = test::journalOf(kCalmGame).journal;
  struct Case {
    const char* name;
    std::string text;
    std::string stood;
    std::string problem;
  };
  std::string edited = journal;
  edited.replace(edited.find("random ") + 7, 1, "1");  // "0.7..." becomes "1.7...": out of range
  const Case cases[] = {
      {"nothing typed", journal.substr(0, journal.find("\n# haulaby seed") + 1), "at the title", ""},
      {"the space bar read", cutAfter(journal, "keys \\s"), "at the title", ""},
      {"no instructions", cutAfter(journal, "keys no\\r"), "at the trucking terminal", ""},
      {"the tires kept", cutAfter(journal, "keys n"), "at the trucking terminal", ""},
      {"the route chosen", cutAfter(journal, "keys m"), "Monday 9 AM, 2850 miles to go", ""},
      {"the first speed", cutAfter(journal, "keys 55\\r"), "Monday 10 AM, 2795 miles to go", ""},
      {"the second speed", cutAfter(journal, "keys 55\\r", 2), "Monday 11 AM, 2740 miles to go", ""},
      {"a value out of range", edited, "", "line 5: random value out of range '1.756359875'"},
      {"a value another", std::string(journal).replace(journal.find("random ") + 7, 3, "0.5"), "",
       "differs before the first key (at the title), line 5: a random draw differs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JournalSummary summary = describeJournal(c.text);
    EXPECT_EQ(summary.problem, c.problem);
    if (c.problem.empty()) {
      EXPECT_EQ(summary.stood, c.stood);
    }
  }
}

TEST(CutShortHeading, SaysWhenInLocalTime) {
  const char* zone = std::getenv("TZ");
  const std::string oldZone = zone != nullptr ? zone : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  EXPECT_EQ(cutShortHeading(1700000000), "Cut short on 14 November 2023 at 22:13");
  EXPECT_EQ(cutShortHeading(0), "Cut short on 1 January 1970 at 00:00");
  if (zone != nullptr) ::setenv("TZ", oldZone.c_str(), 1); else ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace haulaby
