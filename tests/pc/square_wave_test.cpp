#include "pc/square_wave.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "support/wave_measure.hpp"

namespace haulaby {
namespace {

using test::Samples;

// The frequency the renderer is told is a rest (the console's own).
constexpr int kRest = 32767;
constexpr int kAmplitude = SquareWave::kAmplitude;

Samples renderFrames(SquareWave& wave, std::size_t frames) {
  Samples out(frames);
  wave.render(out.data(), frames);
  return out;
}

TEST(SquareWaveTest, ToneHasItsLengthAndPitchAtTheGrantedRate) {
  struct Case {
    int rate;
    int frequency;
    int length;
  };
  const std::vector<Case> cases{{44100, 1109, 288}, {48000, 441, 145}, {22050, 2000, 73}, {48000, 37, 582}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz rate, " << c.frequency << " Hz tone");
    SquareWave wave(c.rate, 0, kRest);
    wave.play(c.frequency, c.length);
    const Samples out = renderFrames(wave, static_cast<std::size_t>(wave.framesOf(c.length)) + 2000);
    const test::Span tone = test::findSound(out, 0);
    ASSERT_TRUE(tone.found());
    EXPECT_LE(tone.begin, 1);
    // A thirty-second of a tick is 1/582.4 s; the tone ends within two frames of its exact end.
    EXPECT_NEAR(tone.end, wave.framesOf(c.length), 2);
    // A period of whole frames would be audibly off (1102.5 Hz instead of 1109 at 44.1 kHz).
    EXPECT_NEAR(test::measureFrequency(out, tone, c.rate, wave.rampFrames()), c.frequency, 0.2);
  }
}

TEST(SquareWaveTest, RestIsSilentForItsWholeLength) {
  SquareWave wave(48000, 0, kRest);
  wave.play(440, 32);
  wave.play(kRest, 64);
  wave.play(660, 32);
  const Samples out = renderFrames(wave, 20000);
  const auto restBegin = wave.framesOf(32);
  const auto restEnd = wave.framesOf(96);
  for (auto i = restBegin; i < restEnd; ++i) ASSERT_EQ(out[i], 0) << "frame " << i;
  const test::Span first = test::findSound(out, 0);
  EXPECT_NEAR(first.end, restBegin, 2);
  const test::Span second = test::findSound(out, first.end);
  EXPECT_NEAR(second.begin, restEnd, 2);
  EXPECT_NEAR(second.end, wave.framesOf(128), 2);
  EXPECT_NEAR(test::measureFrequency(out, second, 48000, wave.rampFrames()), 660, 0.5);
}

TEST(SquareWaveTest, LongRunOfShortTonesDoesNotDrift) {
  SquareWave wave(44100, 0, kRest);
  // Half-tick tones of 1211.5 frames: rounded one by one, a thousand of them would end 460 frames late.
  for (int i = 0; i < 1000; ++i) wave.play(i % 2 == 0 ? 800 : 810, 16);
  const Samples out = renderFrames(wave, static_cast<std::size_t>(wave.framesOf(16000)) + 2000);
  const test::Span run = test::findSound(out, 0);
  EXPECT_LE(run.begin, 1);
  EXPECT_NEAR(run.end, wave.framesOf(16000), 2);
  EXPECT_NE(wave.framesOf(16000), 1000 * wave.framesOf(16));
}

TEST(SquareWaveTest, SoundRampsInAndOutInsteadOfClicking) {
  SquareWave wave(48000, 0, kRest);
  const int ramp = wave.rampFrames();
  wave.play(1000, 64);
  wave.play(kRest, 32);
  wave.play(1500, 64);
  const Samples out = renderFrames(wave, static_cast<std::size_t>(wave.framesOf(96)) + 500);
  // Rising from silence and falling into the rest, no frame is louder than a linear ramp allows.
  auto envelope = [&](std::int64_t framesFromEdge) {
    return kAmplitude * static_cast<double>(framesFromEdge + 1) / ramp + 1;
  };
  for (int i = 0; i < ramp; ++i) EXPECT_LE(std::abs(out[i]), envelope(i)) << i;
  const auto restBegin = wave.framesOf(64);
  for (int i = 1; i <= ramp; ++i) EXPECT_LE(std::abs(out[restBegin - i]), envelope(i - 1)) << i;

  // Stopped in the middle of the 1500 Hz tone, the sound fades within a ramp and then stays silent.
  wave.stop();
  const Samples after = renderFrames(wave, 2000);
  for (int i = 0; i < ramp; ++i) EXPECT_LE(std::abs(after[i]), envelope(ramp - i)) << i;
  for (std::size_t i = ramp; i < after.size(); ++i) ASSERT_EQ(after[i], 0) << i;
  EXPECT_GT(test::loudest(after, 0, 10), kAmplitude / 2);
}

TEST(SquareWaveTest, ToneHandedOverAsTheOneBeforeEndsFollowsWithoutAGap) {
  const int lead = 1500;
  SquareWave wave(48000, lead, kRest);
  wave.play(800, 32);
  Samples out = renderFrames(wave, static_cast<std::size_t>(lead + wave.framesOf(32) - 200));
  // The foreground caller wakes late, but the lead still has the first tone sounding.
  wave.play(900, 32);
  const Samples rest = renderFrames(wave, 10000);
  out.insert(out.end(), rest.begin(), rest.end());

  const test::Span run = test::findSound(out, 0);
  EXPECT_NEAR(run.begin, lead, 1);
  EXPECT_NEAR(run.end, lead + wave.framesOf(64), 2);
  // No fade at the hand-over: around it only the square's own edges pass below half amplitude.
  const auto joint = lead + wave.framesOf(32);
  EXPECT_LE(test::quietFrames(out, joint - 50, joint + 50, kAmplitude / 2), 10);

  // A tone that finds the output idle waits for the lead again.
  wave.play(700, 32);
  const Samples later = renderFrames(wave, 10000);
  EXPECT_NEAR(test::findSound(later, 0).begin, lead, 1);
}

TEST(SquareWaveTest, FallsIdleOnlyOnceTheRunAndItsFadeAreOver) {
  constexpr int kLead = 300;
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> tones;
    std::int64_t stopAfter;  // frames rendered before stop(), or -1
  };
  const std::vector<Case> cases{
      {"tone", {{1000, 32}}, -1},
      {"trailing rest", {{1000, 32}, {kRest, 64}}, -1},
      {"stopped", {{1000, 640}}, kLead + 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SquareWave wave(48000, kLead, kRest);
    ASSERT_TRUE(wave.idle());
    std::int64_t length = 0;
    for (auto [frequency, ticks] : c.tones) {
      wave.play(frequency, ticks);
      length += ticks;
    }
    std::int64_t expected = kLead + wave.framesOf(length);
    std::int64_t frames = 0;
    if (c.stopAfter >= 0) {
      renderFrames(wave, static_cast<std::size_t>(c.stopAfter));
      wave.stop();
      frames = c.stopAfter;
      expected = frames + wave.rampFrames();
    }
    std::int16_t sample = 0;
    for (; !wave.idle() && frames < expected + 1000; ++frames) wave.render(&sample, 1);
    EXPECT_NEAR(frames, expected, 2);
    // Idle means silent until the next play(), so the output can be let go without a click.
    const Samples after = renderFrames(wave, 2000);
    EXPECT_EQ(test::loudest(after, 0, 2000), 0);
    EXPECT_TRUE(wave.idle());
  }
}

}  // namespace
}  // namespace haulaby
