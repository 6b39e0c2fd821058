#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace haulaby {

// Renders the speaker's tones as a square wave at a given sample rate: back to back, lengths exact
// to the frame over a whole run of tones, pitch from a fractional phase, the rest frequency it is
// given silent, and short ramps where sound starts or stops so that no edge clicks. Not thread-safe: the
// owner serialises play/stop with render (SDL's device lock).
class SquareWave {
 public:
  static constexpr std::int16_t kAmplitude = 8000;

  // leadFrames of silence go before a tone that finds the output idle, so that a tone handed over
  // just as the one before ends (a foreground sequence) is still there when the renderer needs it.
  // A tone of restFrequency is silent for its length (as is one the rate cannot carry).
  SquareWave(int sampleRate, int leadFrames, int restFrequency);

  // Queues a tone after the ones already queued.
  void play(int frequency, int lengthIn32ndTicks);
  // Drops every tone and fades out what sounds within a ramp.
  void stop();
  // Writes the next `frames` mono samples.
  void render(std::int16_t* out, std::size_t frames);

  // Nothing queued, no run playing and no fade left: what follows is silence until the next play().
  bool idle() const { return !active_ && count_ == 0 && gain_ <= 0; }

  int sampleRate() const { return rate_; }
  int rampFrames() const { return ramp_; }
  // The frame, counted from a run's first tone, at which a run of tones of this many thirty-seconds
  // of a tick ends.
  std::int64_t framesOf(std::int64_t lengthIn32ndTicks) const;

 private:
  struct Tone {
    int frequency;
    int length;
  };
  static constexpr std::size_t kCapacity = 1024;

  bool sounds(int frequency) const;
  void advanceTones();
  float sample();

  int rate_;
  int lead_;
  int rest_;
  int ramp_;
  std::array<Tone, kCapacity> queue_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;

  std::int64_t position_ = 0;   // frames rendered so far
  bool active_ = false;         // a run of back-to-back tones (or its lead) is playing
  std::int64_t runStart_ = 0;   // frame where the run's first tone starts
  std::int64_t runLength_ = 0;  // thirty-seconds of the run up to the end of the current tone
  std::int64_t toneEnd_ = 0;    // frame where the current tone (or the lead) ends
  int frequency_ = 0;           // of the current tone; 0 in the lead
  int waveFrequency_ = 0;       // what the wave sounds at, kept while it fades out
  double phase_ = 0;            // of the wave, in periods
  float gain_ = 0;
};

// The lead for a device that asks for bufferFrames at a time: two buffers and 10 ms. A foreground
// tone handed over as the one before it ends is then queued before the callback that needs it,
// wherever that tone ended within a buffer and however late the game thread woke.
inline int deviceLeadFrames(int sampleRate, int bufferFrames) { return 2 * bufferFrames + sampleRate / 100; }

}  // namespace haulaby
