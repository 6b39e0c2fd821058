#include <gtest/gtest.h>

#include <string>

#include "console/note_table.hpp"
#include "console/speaker.hpp"
#include "console/tune_player.hpp"
#include "pc/square_wave.hpp"
#include "support/test_machine.hpp"
#include "support/wave_measure.hpp"

namespace haulaby {
namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;

// A sound card on virtual time: its callback renders a buffer whenever the clock passes the time the
// device asks for one, and every wait of the game wakes a little late.
class VirtualSoundCard final : public Clock, public KeySource, public AudioOut {
 public:
  double now() override { return now_; }
  double timeOfDay() override { return 0; }
  std::string pollKey() override { return ""; }
  void discardTypeAhead() override {}
  void waitUntil(double deadline, bool) override {
    const double wake = deadline + kLateness;
    while (nextCallback_ <= wake) {
      now_ = nextCallback_;
      const std::size_t at = out.size();
      out.resize(at + kBuffer);
      wave.render(out.data() + at, kBuffer);
      nextCallback_ += static_cast<double>(kBuffer) / kRate;
    }
    now_ = std::max(now_, wake);
  }
  void play(int frequency, int length) override {
    wave.play(frequency, length);
    total32nds += length;
  }
  void stop() override { wave.stop(); }

  static constexpr double kLateness = 0.001;
  SquareWave wave{kRate, deviceLeadFrames(kRate, kBuffer), kRestFrequency};
  test::Samples out;
  std::int64_t total32nds = 0;

 private:
  double now_ = 0;
  double nextCallback_ = 0;
};

TEST(SoundPathTest, ForegroundTunePlaysBackToBackOnTheCard) {
  VirtualSoundCard card;
  Screen screen;
  VirtualDisplay display;
  Waiter waiter(screen, display, card, card);
  Speaker speaker(card, waiter, nullptr);

  playTitleTune(speaker, 1, buildNoteTable());
  card.waitUntil(card.now() + 3, false);

  // Every tone handed over as the one before it ended was in time: the sound from the first tone to
  // the end of the last lasts exactly as long as all the tones together, with no lead slipped in.
  const test::Span first = test::findSound(card.out, 0);
  ASSERT_TRUE(first.found());
  std::int64_t lastEnd = first.end;
  for (test::Span s = first; s.found(); s = test::findSound(card.out, s.end)) lastEnd = s.end;
  EXPECT_NEAR(lastEnd - first.begin, card.wave.framesOf(card.total32nds), 2);
  EXPECT_LE(first.begin, deviceLeadFrames(kRate, kBuffer) + kBuffer);
}

}  // namespace
}  // namespace haulaby
