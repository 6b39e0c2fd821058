/*
 * Pins the tune data first and then what the players make of it. The data tests compare the note
 * table and the stored rows with known values, ranges and end marks. The player tests run a tune
 * through a fresh machine's speaker, and tonesOf turns the logged tone lines back into integer
 * pairs, so that whole sequences can be compared exactly. The clock checks rest on the speaker
 * holding its caller for every tone but the last.
 */
#include "console/tunes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "console/note_table.hpp"
#include "console/tune_player.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;


// The tone lines of the log as (frequency, thirty-seconds of a tick).
struct Tone {
  int frequency;
  int length;
  bool operator==(const Tone&) const = default;
};
// Lengths are logged as decimal ticks, so multiplying by 32 and rounding gives back the whole
// count: "tone 1000 2.28125" becomes {1000, 73}. A line without both numbers, such as "tone stop",
// fails the expectation, so a player that cut off the sound itself would be noticed here.
std::vector<Tone> tonesOf(const test::EventLog& log) {
  std::vector<Tone> tones;
  for (const std::string& line : log.tones()) {
    int frequency = 0;
    double ticks = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "tone %d %lf", &frequency, &ticks), 2) << line;
    tones.push_back({frequency, static_cast<int>(std::lround(ticks * 32))});
  }
  return tones;
}

TEST(NoteTableTest, FrequenciesInSinglePrecision) {
  const NoteTable table = buildNoteTable();
  // Entries 0 to 6 hold the rest frequency, which is how a row with note 0 turns into silence by
  // plain lookup.
  for (int k = 0; k <= 6; ++k) EXPECT_EQ(table[k], 32767) << k;
  const std::vector<std::pair<int, int>> known{{7, 39},   {9, 44},    {37, 221}, {49, 441},
                                               {52, 525}, {65, 1112}, {88, 4197}};
  for (auto [note, frequency] : known) EXPECT_EQ(table[note], frequency) << note;
  // The comparison starts at 8 because entry 7, at 39, lies far below the rest value in entry 6.
  for (int k = 8; k <= 88; ++k) EXPECT_GE(table[k], table[k - 1]) << k;
}

TEST(TuneTablesTest, TitleTune1RowsAndRanges) {
  const std::vector<TuneRow> first{{466, .125f}, {494, .375f},   {466, .125f},
                                   {494, 1},     {32767, .375f}, {466, .125f}};
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(kTitleTune1[i].first, first[i].first) << i;
    EXPECT_EQ(kTitleTune1[i].second, first[i].second) << i;
  }
  // Row 22 parts the opening from the remainder of the tune and row 94 closes it. Neither may
  // sound, so the ranges below cover rows 0 to 93 without row 22.
  EXPECT_EQ(kTitleTune1[22].first, 0);
  EXPECT_EQ(kTitleTune1[22].second, 0);
  EXPECT_EQ(kTitleTune1[94].first, 0);
  EXPECT_EQ(kTitleTune1[94].second, 200);
  float low = 1e9f, high = 0, shortest = 1e9f, longest = 0;
  for (std::size_t i = 0; i < 94; ++i) {
    if (i == 22) continue;
    const TuneRow& r = kTitleTune1[i];
    // Rests are kept out of the pitch range, where 32767 would become the highest, but their
    // lengths still count.
    if (r.first != kRestFrequency) {
      low = std::min(low, r.first);
      high = std::max(high, r.first);
    }
    shortest = std::min(shortest, r.second);
    longest = std::max(longest, r.second);
  }
  EXPECT_EQ(low, 294);
  EXPECT_EQ(high, 784);
  EXPECT_FLOAT_EQ(shortest, .05f);
  EXPECT_FLOAT_EQ(longest, 1.5f);
}

TEST(TuneTablesTest, NoteTunesRowsAndRanges) {
  struct Case {
    const char* name;
    std::span<const TuneRow> rows;
    // True when the last row is {-1, -1}. That row is cut off before the ranges are taken, or -1
    // would become both the lowest note and the shortest length.
    bool endMark;
    std::vector<TuneRow> first;
    int low, high;
    std::set<int> lengths;
  };
  const std::vector<Case> cases{
      {"tune 2",
       kTitleTune2,
       true,
       {{55, 2}, {54, 2}, {54, 4}, {55, 2}, {54, 2}, {54, 4}},
       46,
       65,
       {2, 4, 6, 8}},
      {"tune 3", kTitleTune3, true, {{47, 2}, {0, 2}, {47, 2}, {49, 2}, {0, 2}, {49, 2}}, 42, 61, {2, 4, 6}},
      {"arrival",
       kArrivalTune,
       false,
       {{54, 6}, {54, 6}, {52, 3}, {51, 3}, {51, 6}, {50, 3}},
       42,
       59,
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_EQ(c.rows[i].first, c.first[i].first) << i;
      EXPECT_EQ(c.rows[i].second, c.first[i].second) << i;
    }
    std::span<const TuneRow> notes = c.rows;
    if (c.endMark) {
      EXPECT_EQ(c.rows.back().first, -1);
      EXPECT_EQ(c.rows.back().second, -1);
      notes = c.rows.first(c.rows.size() - 1);
    }
    int low = 999, high = 0, shortest = 999, longest = 0;
    for (const TuneRow& r : notes) {
      const int note = static_cast<int>(r.first);
      const int length = static_cast<int>(r.second);
      // The rows store floats, so equality with the truncated value shows that each note and
      // length is a whole number.
      EXPECT_EQ(note, r.first);
      EXPECT_EQ(length, r.second);
      EXPECT_TRUE(c.lengths.count(length)) << "length " << length;
      if (note != 0) {
        low = std::min(low, note);
        high = std::max(high, note);
      }
      shortest = std::min(shortest, length);
      longest = std::max(longest, length);
    }
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
    // The set is ordered, so its first and last elements are the extremes, and both must really
    // occur in the tune.
    EXPECT_EQ(shortest, *c.lengths.begin());
    EXPECT_EQ(longest, *c.lengths.rbegin());
  }
}

TEST(TitleTuneTest, Tune1PlaysTheOpeningAgainAFourthHigher) {
  TestMachine m;
  playTitleTune(m.console.speaker(), 1, buildNoteTable());
  const std::vector<Tone> tones = tonesOf(m.events);
  // The 22 opening rows, the same 22 raised, then rows 23 to 93: 22 + 22 + 71 = 115.
  ASSERT_EQ(tones.size(), 115u);

  std::vector<Tone> expected;
  auto row = [](float f, float d) {
    return Tone{static_cast<int>(std::lround(f)), static_cast<int>(std::lround(d * static_cast<float>(kTicksPerSecond) * 32))};
  };
  for (int i = 0; i < 22; ++i) expected.push_back(row(kTitleTune1[i].first, kTitleTune1[i].second));
  for (int i = 0; i < 22; ++i) {
    // A rest scaled like a note would come out near 43737. The substitute gives 24548.2 x 1.3348,
    // about 32766.9, which rounds back to 32767.
    const float f = kTitleTune1[i].first == kRestFrequency ? 24548.2f : kTitleTune1[i].first;
    expected.push_back(row(f * 1.3348f, kTitleTune1[i].second));
  }
  for (int i = 23; i < 94; ++i) expected.push_back(row(kTitleTune1[i].first, kTitleTune1[i].second));
  EXPECT_EQ(tones, expected);

  // The rests stay in their places in the higher copy, and the opening B-flat becomes an E-flat.
  for (int i = 0; i < 22; ++i) EXPECT_EQ(tones[i].frequency == kRestFrequency, tones[22 + i].frequency == kRestFrequency) << i;
  EXPECT_EQ(tones[22].frequency, 622);
  EXPECT_EQ(tones[4].frequency, kRestFrequency);
  EXPECT_EQ(tones[26].frequency, kRestFrequency);

  // The caller is held for every tone but the last; the carried lengths stay within a tick of the
  // table's seconds over the whole tune.
  double exactSeconds = 0;
  for (int i = 0; i < 22; ++i) exactSeconds += 2 * kTitleTune1[i].second;
  // Row 93 is the last tone and does not hold the caller, so the sum stops before it.
  for (int i = 23; i < 93; ++i) exactSeconds += kTitleTune1[i].second;
  EXPECT_LT(std::abs(m.clock.now() - exactSeconds), kTickSeconds);
}

TEST(TitleTuneTest, Tunes2And3PlayEachNoteWithASilentTickAfterIt) {
  const NoteTable table = buildNoteTable();
  struct Case {
    int which;
    std::span<const TuneRow> rows;
    std::size_t notes;
  };
  for (const Case& c : {Case{2, kTitleTune2, 85}, Case{3, kTitleTune3, 80}}) {
    SCOPED_TRACE(c.which);
    TestMachine m;
    playTitleTune(m.console.speaker(), c.which, table);
    const std::vector<Tone> tones = tonesOf(m.events);
    ASSERT_EQ(tones.size(), 2 * c.notes);
    int heldTicks = 0;
    for (std::size_t i = 0; i < c.notes; ++i) {
      const int note = static_cast<int>(c.rows[i].first);
      const int length = static_cast<int>(c.rows[i].second);
      // Each row makes two tones: {55, 2} gives table[55] for 64 thirty-seconds, then a rest of
      // 32.
      EXPECT_EQ(tones[2 * i], (Tone{table[note], length * 32})) << i;
      EXPECT_EQ(tones[2 * i + 1], (Tone{kRestFrequency, 32})) << i;
      heldTicks += length + 1;
    }
    // The last tone is itself a silent tick, which the caller does not wait for; hence one tick
    // less.
    EXPECT_NEAR(m.clock.now(), (heldTicks - 1) * kTickSeconds, 1e-9);
  }
}

TEST(ArrivalTuneTest, HalvesTheLengthsAndSkipsTheSilentTickAfterLengthOne) {
  TestMachine m;
  // The notes sit in slots 1 to 82, and slot 0 adds no tone.
  std::array<float, 83> frequency{};
  std::array<float, 83> duration{};
  for (std::size_t i = 1; i <= 82; ++i) {
    frequency[i] = 441;
    duration[i] = 6;
  }
  frequency[1] = 524.6f;  // rounded to an integer
  // A stored 1 becomes half a tick, 16 thirty-seconds, with no rest after it. The stored 3 becomes
  // 1.5 ticks, 48, followed by a full silent tick. With a single note of length 1 the total is 82
  // x 2 - 1 = 163 tones.
  duration[2] = 1;
  duration[3] = 3;
  playArrivalTune(m.console.speaker(), frequency, duration);
  const std::vector<Tone> tones = tonesOf(m.events);
  ASSERT_EQ(tones.size(), 82u * 2 - 1);
  EXPECT_EQ(std::vector<Tone>(tones.begin(), tones.begin() + 6),
            (std::vector<Tone>{{525, 96}, {kRestFrequency, 32}, {441, 16}, {441, 48}, {kRestFrequency, 32}, {441, 96}}));
}

}  // namespace
}  // namespace haulaby
