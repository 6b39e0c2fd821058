#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "console/audio_out.hpp"
#include "platform/square_wave.hpp"

namespace haulaby {

// The sound card through SDL2: the tones rendered as square waves in SDL's audio callback, at the
// sample rate the device granted. play() and stop() hand over under the device lock.
class SdlAudio final : public AudioOut {
 public:
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(int frequency, int lengthIn32ndTicks) override;
  void stop() override;

  int sampleRate() const { return wave_->sampleRate(); }
  int bufferFrames() const { return bufferFrames_; }

 private:
  friend struct SdlAudioOpener;
  SdlAudio() = default;
  static void fill(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  int bufferFrames_ = 0;
  std::unique_ptr<SquareWave> wave_;
};

struct SdlAudioOpening {
  std::unique_ptr<SdlAudio> audio;  // empty when the device could not be opened
  std::string error;
};

// Opens the default sound device with SDL's audio alone: SDL installs no signal handlers and its
// log goes nowhere, and whatever the audio backend prints while it opens is kept off the terminal.
// Call it before the terminal starts. On failure, run with SilentAudio: the timing stays the same.
SdlAudioOpening openSdlAudio();

}  // namespace haulaby
