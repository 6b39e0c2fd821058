#pragma once

namespace haulaby {

// The PC timer ticks 18.2 times a second; tone lengths count its ticks.
inline constexpr double kTicksPerSecond = 18.2;
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;
// A tone of this frequency is a rest: silent for its full length.
inline constexpr int kRestFrequency = 32767;

// Port: the sound card. It only renders what the speaker hands it; the speaker keeps the timeline.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Takes tones in order and plays each right after the one before, with no gap. kRestFrequency is
  // a rest: silent for its full length. Lengths are in 1/32 of a clock tick (kTickSeconds).
  virtual void play(int frequency, int lengthIn32ndTicks) = 0;
  // Silences at once and drops every tone that waits.
  virtual void stop() = 0;
};

// An audio output that renders nothing; the speaker's timeline still holds the game for the same time.
class SilentAudio final : public AudioOut {
 public:
  void play(int, int) override {}
  void stop() override {}
};

}  // namespace haulaby
