#include "console/speaker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::TestMachine;

constexpr const char* kAlarm = "mbn50n0n50n0n50n0n50n0n50n0n50n0n50n0n50n0n50n0n50";

// An audio output that writes down what it was handed.
class RecordingAudio final : public AudioOut {
 public:
  void play(int frequency, int length) override {
    calls.push_back(std::to_string(frequency) + " " + std::to_string(length));
  }
  void stop() override { calls.push_back("stop"); }
  std::vector<std::string> calls;
};

// A clock whose waits always wake a little late, as a real one does.
class LateClock final : public Clock {
 public:
  double now() override { return now_; }
  double timeOfDay() override { return 0; }
  void sleepUntil(double t) {
    if (t > now_) now_ = t + lateness;
  }
  double lateness = 0;

 private:
  double now_ = 0;
};

// No keys ever: every wait sleeps on the clock that can wake late.
class SleepingKeys final : public KeySource {
 public:
  explicit SleepingKeys(LateClock& clock) : clock_(clock) {}
  std::string pollKey() override { return ""; }
  void discardTypeAhead() override {}
  void waitUntil(double deadline, bool) override { clock_.sleepUntil(deadline); }

 private:
  LateClock& clock_;
};

// A speaker on its own with a recording audio output and a clock that can wake late.
struct SpeakerBench {
  Screen screen;
  VirtualDisplay display;
  LateClock clock;
  SleepingKeys keys{clock};
  Waiter waiter{screen, display, keys, clock};
  RecordingAudio audio;
  test::EventLog events;
  Speaker speaker{audio, waiter, &events};
};

TEST(SpeakerTest, ForegroundSequenceHoldsTheCallerForAllButItsLastTone) {
  TestMachine m;
  const std::vector<double> returns{0, 9, 18};
  for (double expected : returns) {
    m.console.playTone(440, 9);
    EXPECT_NEAR(m.clock.now(), expected * kTickSeconds, 1e-9);
  }
  EXPECT_EQ(m.events.tones(), (std::vector<std::string>{"tone 440 9", "tone 440 9", "tone 440 9"}));
  // The next tone of any kind waits for the last one to end.
  m.console.playTone(500, 1);
  EXPECT_NEAR(m.clock.now(), 27 * kTickSeconds, 1e-9);
}

TEST(SpeakerTest, LengthsAreCarriedToThirtySecondsOfATick) {
  TestMachine m;
  for (float ticks : {0.5f, 2.275f, 2.28f}) m.console.playTone(1000, ticks);
  EXPECT_EQ(m.events.tones(),
            (std::vector<std::string>{"tone 1000 0.5", "tone 1000 2.28125", "tone 1000 2.28125"}));
  EXPECT_NEAR(m.clock.now(), (16 + 73) / 32.0 * kTickSeconds, 1e-9);
}

TEST(SpeakerTest, AlarmRingsInTheBackgroundAndASirenQueuesBehindIt) {
  TestMachine m;
  m.console.playMusic(kAlarm);
  EXPECT_EQ(m.console.soundMode(), SoundMode::Background);
  EXPECT_EQ(m.clock.now(), 0);

  std::vector<std::string> alarm{"mode background"};
  for (int i = 0; i < 10; ++i) {
    if (i > 0) alarm.push_back("tone 32767 9.09375");
    alarm.push_back("tone 1109 7.9375");
    alarm.push_back("tone 32767 1.125");
  }
  EXPECT_EQ(m.events.lines, alarm);

  for (int f = 800; f <= 1000; f += 10) m.console.playTone(f, 0.5f);
  for (int f = 780; f >= 40; f -= 20) m.console.playTone(f, 0.5f);
  EXPECT_EQ(m.clock.now(), 0);
  EXPECT_EQ(m.events.lines.back(), "tone 40 0.5");

  // Back in the foreground a tone waits for the alarm and the whole siren: 10 x 290 + 9 x 291
  // thirty-seconds, then 59 half ticks.
  m.console.playMusic("MF");
  EXPECT_EQ(m.events.lines.back(), "mode foreground");
  m.console.playTone(440, 1);
  EXPECT_NEAR(m.clock.now(), (10 * 290 + 9 * 291 + 59 * 16) / 32.0 * kTickSeconds, 1e-9);
}

TEST(SpeakerTest, LengthZeroSilencesAtOnceAndDropsWhatWaits) {
  SpeakerBench b;
  b.speaker.playMusic(kAlarm);
  ASSERT_EQ(b.audio.calls.size(), 29u);  // the whole alarm is handed over at once
  b.speaker.playTone(99, 0);
  EXPECT_EQ(b.audio.calls.back(), "stop");
  EXPECT_EQ(b.events.lines.back(), "tone stop");
  // The arrival's foreground tune then starts at once instead of after the alarm.
  b.speaker.playMusic("MF");
  b.speaker.playTone(523, 3);
  b.speaker.playTone(659, 3);
  EXPECT_NEAR(b.clock.now(), 3 * kTickSeconds, 1e-9);
  EXPECT_EQ(b.audio.calls.back(), "659 96");
}

TEST(SpeakerTest, BackgroundCallerWaitsOnlyWhenTheQueueIsFull) {
  TestMachine m;
  m.console.playMusic("MB");
  // The first tone starts at once, the next 256 wait; the 258th waits one tick for room.
  for (int i = 0; i < 257; ++i) m.console.playTone(1000, 1);
  EXPECT_EQ(m.clock.now(), 0);
  m.console.playTone(1000, 1);
  EXPECT_NEAR(m.clock.now(), kTickSeconds, 1e-9);
  for (int i = 0; i < 10; ++i) m.console.playTone(1000, 1);
  EXPECT_NEAR(m.clock.now(), 11 * kTickSeconds, 1e-9);
}

TEST(SpeakerTest, BackgroundToneAfterTheQueueRanDryStartsNow) {
  SpeakerBench b;
  b.speaker.playMusic("MB");
  b.speaker.playTone(1000, 2);
  b.keys.waitUntil(10 * kTickSeconds, false);
  // 256 more must fit without a wait: the first tone is long over and none waits.
  for (int i = 0; i < 257; ++i) b.speaker.playTone(1000, 1);
  EXPECT_NEAR(b.clock.now(), 10 * kTickSeconds, 1e-9);
}

TEST(SpeakerTest, ResetSilencesRestoresForegroundAndTellsNoOne) {
  SpeakerBench b;
  b.speaker.playMusic(kAlarm);
  const auto told = b.events.lines;
  b.speaker.reset();
  EXPECT_EQ(b.speaker.mode(), SoundMode::Foreground);
  EXPECT_EQ(b.audio.calls.back(), "stop");
  EXPECT_EQ(b.events.lines, told);
  b.speaker.playTone(440, 4);
  b.speaker.playTone(440, 4);
  EXPECT_NEAR(b.clock.now(), 4 * kTickSeconds, 1e-9);
}

TEST(SpeakerTest, EachToneIsHandedToTheAudioWhenItIsQueued) {
  SpeakerBench b;
  b.speaker.playTone(1000, 1);
  b.speaker.playTone(500, 1);
  EXPECT_EQ(b.audio.calls, (std::vector<std::string>{"1000 32", "500 32"}));
  EXPECT_NEAR(b.clock.now(), kTickSeconds, 1e-9);
}

TEST(SpeakerTest, MusicNotesFollowTheOctaveRule) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"N50", {"tone 1109 7.9375", "tone 32767 1.125"}},
      {"n1", {"tone 65 7.9375", "tone 32767 1.125"}},     // 4186 / 64
      {"N12", {"tone 123 7.9375", "tone 32767 1.125"}},   // 7902 / 64 = 123.47
      {"N13", {"tone 131 7.9375", "tone 32767 1.125"}},   // 4186 / 32 = 130.8
      {"N62", {"tone 2218 7.9375", "tone 32767 1.125"}},  // 4435 / 2, half up
      {"N84", {"tone 7902 7.9375", "tone 32767 1.125"}},
      {"n0", {"tone 32767 9.09375"}},
      {" m b ; N 0 ", {"mode background", "tone 32767 9.09375"}},
      {"MF", {"mode foreground"}},
      {"mfmf", {"mode foreground", "mode foreground"}},
      {"N85N", {}},
  };
  for (const Case& c : cases) {
    TestMachine m;
    m.console.playMusic(c.text);
    EXPECT_EQ(m.events.lines, c.lines) << c.text;
  }
}

TEST(SpeakerTest, ForegroundMusicHoldsTheCallerUntilItsLastToneStarts) {
  TestMachine m;
  m.console.playMusic("MFN50N0N50");
  EXPECT_NEAR(m.clock.now(), (290 + 291 + 254) / 32.0 * kTickSeconds, 1e-9);
  EXPECT_EQ(m.console.soundMode(), SoundMode::Foreground);
}

TEST(SpeakerTest, LateWakeUpsDoNotAddUpOnTheTimeline) {
  SpeakerBench b;
  b.clock.lateness = 0.002;
  for (int i = 0; i < 100; ++i) b.speaker.playTone(440, 1);
  // 99 ticks held; only the last wake-up's lateness shows.
  EXPECT_NEAR(b.clock.now(), 99 * kTickSeconds + 0.002, 1e-9);
}

TEST(SpeakerTest, AfterAStalledWaitTheTimelineStartsAgainFromNow) {
  SpeakerBench b;
  b.speaker.playTone(440, 2);
  b.clock.lateness = 1.0;
  b.speaker.playTone(440, 2);
  b.clock.lateness = 0;
  b.speaker.playTone(440, 2);
  EXPECT_NEAR(b.clock.now(), 4 * kTickSeconds + 1.0, 1e-9);
}

}  // namespace
}  // namespace haulaby
