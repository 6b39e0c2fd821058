#include "pc/square_wave.hpp"

#include <algorithm>
#include <cmath>

namespace haulaby {

namespace {

// The correction that takes the step out of a square edge sampled at phase t (polyBLEP), so high
// notes do not fold back into the audible range as rough overtones.
double edgeCorrection(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

SquareWave::SquareWave(int sampleRate, int leadFrames, int restFrequency)
    : rate_(sampleRate), lead_(std::max(0, leadFrames)), rest_(restFrequency), ramp_(std::max(1, sampleRate / 1000)) {}

std::int64_t SquareWave::framesOf(std::int64_t lengthIn32ndTicks) const {
  // A thirty-second of a tick is 1 / 582.4 s, so frames = length x rate x 5 / 2912, to nearest.
  // Counting a whole run from its start keeps the rounding from adding up tone by tone.
  return (lengthIn32ndTicks * rate_ * 5 + 1456) / 2912;
}

bool SquareWave::sounds(int frequency) const {
  return frequency > 0 && frequency != rest_ && 2 * static_cast<std::int64_t>(frequency) < rate_;
}

void SquareWave::play(int frequency, int lengthIn32ndTicks) {
  // A tone of no length would hide what follows it from the look-ahead of the fade.
  if (lengthIn32ndTicks <= 0 || count_ == kCapacity) return;
  queue_[(head_ + count_) % kCapacity] = {frequency, lengthIn32ndTicks};
  ++count_;
}

void SquareWave::stop() {
  count_ = 0;
  active_ = false;
  frequency_ = 0;
}

void SquareWave::advanceTones() {
  if (!active_) {
    if (count_ == 0) return;
    active_ = true;
    runStart_ = position_ + lead_;
    runLength_ = 0;
    toneEnd_ = runStart_;
    frequency_ = 0;
  }
  while (position_ >= toneEnd_) {
    if (count_ == 0) {
      active_ = false;
      frequency_ = 0;
      return;
    }
    const Tone tone = queue_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    runLength_ += tone.length;
    toneEnd_ = runStart_ + framesOf(runLength_);
    frequency_ = tone.frequency;
  }
}

float SquareWave::sample() {
  const float step = 1.0f / static_cast<float>(ramp_);
  if (active_ && sounds(frequency_)) {
    if (gain_ == 0) phase_ = 0;
    waveFrequency_ = frequency_;
    gain_ = std::min(1.0f, gain_ + step);
    // Sound that is not followed by sound fades out inside its own length, so the silence after it
    // is silent from its first frame.
    const bool soundFollows = count_ > 0 && sounds(queue_[head_].frequency);
    if (!soundFollows) gain_ = std::min(gain_, static_cast<float>(toneEnd_ - position_ - 1) * step);
  } else {
    gain_ = std::max(0.0f, gain_ - step);
  }
  if (gain_ <= 0) return 0;
  const double dt = static_cast<double>(waveFrequency_) / rate_;
  double value = phase_ < 0.5 ? 1 : -1;
  value += edgeCorrection(phase_, dt);
  value -= edgeCorrection(std::fmod(phase_ + 0.5, 1.0), dt);
  phase_ += dt;
  if (phase_ >= 1) phase_ -= 1;
  return static_cast<float>(value) * gain_;
}

void SquareWave::render(std::int16_t* out, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    advanceTones();
    out[i] = static_cast<std::int16_t>(std::lround(sample() * kAmplitude));
    ++position_;
  }
}

}  // namespace haulaby
