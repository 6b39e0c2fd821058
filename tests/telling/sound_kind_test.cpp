/*
 * Checks that soundKind tells music, noise and silence apart from a list of frequencies alone.
 * Tunes are played on a console with virtual devices while a listener records the requested tones;
 * the noises are written out by hand or built from sweeps. Both kinds of list then go through one
 * table of expected results.
 */
#include "telling/sound_kind.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/audio_out.hpp"
#include "console/console.hpp"
#include "console/note_table.hpp"
#include "console/tune_player.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

// The sounding frequencies of what `play` asks of a console's speaker.
class Frequencies final : public ConsoleEvents {
 public:
  // Rests are dropped and durations ignored, so a tune made of rests alone would leave the list
  // empty, which is the silent case.
  void toneRequested(int frequency, int) override {
    if (frequency != kRestFrequency) heard.push_back(frequency);
  }
  std::vector<int> heard;
};

// Each call builds its own console and listener, so no tones carry over from one tune to the next.
std::vector<int> soundedBy(const std::function<void(Console&)>& play) {
  VirtualClock clock;
  test::TestKeys keys{clock};
  VirtualDisplay display;
  SilentAudio audio;
  Frequencies frequencies;
  Console console{display, keys, clock, audio, &frequencies};
  play(console);
  return frequencies.heard;
}

// Both ends are included when the step lands on them: 800 to 1000 by 10 gives 21 values. The sign
// of `by` picks the end test, and it must not be zero, since f would then never move.
std::vector<int> steps(int from, int to, int by) {
  std::vector<int> frequencies;
  for (int f = from; by > 0 ? f <= to : f >= to; f += by) frequencies.push_back(f);
  return frequencies;
}

TEST(SoundKind, TellsTheTunesFromTheNoises) {
  const NoteTable notes = buildNoteTable();
  std::vector<int> siren;
  // Each sweep holds 1000 twice, at the end of the rise and the start of the fall, so the four
  // sweeps give 4 * 42 = 168 tones before the final fall.
  for (int sweep = 0; sweep < 4; ++sweep) {
    for (int f : steps(800, 1000, 10)) siren.push_back(f);
    for (int f : steps(1000, 800, -10)) siren.push_back(f);
  }
  for (int f : steps(780, 40, -20)) siren.push_back(f);

  const struct {
    std::string what;
    std::vector<int> frequencies;
    SoundKind kind;
  } cases[] = {
      {"title tune 1", soundedBy([&](Console& c) { playTitleTune(c.speaker(), 1, notes); }), SoundKind::Music},
      {"title tune 2", soundedBy([&](Console& c) { playTitleTune(c.speaker(), 2, notes); }), SoundKind::Music},
      {"title tune 3", soundedBy([&](Console& c) { playTitleTune(c.speaker(), 3, notes); }), SoundKind::Music},
      {"the alarm clock",
       soundedBy([](Console& c) { c.playMusic("mbn50n0n50n0n50n0n50n0n50n0n50n0n50n0n50n0n50n0n50"); }),
       SoundKind::Music},
      {"the siren", siren, SoundKind::Sound},
      {"a blown tire", {1000, 2000, 3000, 2000}, SoundKind::Sound},
      {"a crash", {1020, 2000, 300}, SoundKind::Sound},
      {"the line editor's beep", {1000, 500}, SoundKind::Sound},
      {"rests only", {}, SoundKind::Silence},
  };
  for (const auto& c : cases) {
    // Catches a tune that played nothing, which would otherwise show up only as a wrong kind.
    EXPECT_FALSE(c.kind != SoundKind::Silence && c.frequencies.empty()) << c.what;
    EXPECT_EQ(soundKind(c.frequencies), c.kind) << c.what;
  }
}

}  // namespace
}  // namespace haulaby
