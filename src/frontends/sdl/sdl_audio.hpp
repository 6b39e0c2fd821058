#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "console/audio_out.hpp"
#include "pc/square_wave.hpp"

namespace haulaby {

// The sound card through SDL2: the tones rendered as square waves in SDL's audio callback, at the
// sample rate the device granted. play() and stop() hand over under the device lock.
//
// SDL's audio thread wakes for every buffer, sound or not, so a device left open would wake the
// processor a hundred times a second while the game waits at a prompt. The device (and SDL's audio
// with it) is therefore released once the wave has been idle for kIdleDelay, and opened again by the
// next play(). The release comes from a thread that sleeps on a condition variable: the callback
// wakes it when the wave falls idle, and it waits out the delay with a timed wait.
// A reopen can fail for a while (a sound server restarting, a headset unplugged): the tones then go
// unheard, silently, and a later tone tries again, after kFirstRetryDelay, then twice as long after
// each further failure up to kLongestRetryDelay, so that the tries cannot hold the game up often.
// Wraps every opening and closing of the sound device (the first and each reopen), which it must
// run: a terminal keeps SDL's own signal handlers, its log and the audio backend's complaints off
// its screen there.
using SdlAudioOpenGuard = std::function<void(const std::function<void()>& open)>;

class SdlAudio final : public AudioOut {
 public:
  // Long enough that the pauses inside a scene keep the device, short enough to go quiet soon.
  static constexpr std::chrono::milliseconds kIdleDelay{1000};
  static constexpr std::chrono::milliseconds kFirstRetryDelay{1000};
  static constexpr std::chrono::milliseconds kLongestRetryDelay{32000};

  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(int frequency, int lengthIn32ndTicks) override;
  void stop() override;

  // Of the device open now, or the one open last.
  int sampleRate() const;
  int bufferFrames() const;
  bool isOpen() const;

 private:
  friend struct SdlAudioOpener;
  explicit SdlAudio(SdlAudioOpenGuard guard) : guard_(std::move(guard)) {}
  static void fill(void* self, std::uint8_t* stream, int bytes);
  bool openDevice(std::string& error);
  bool reopenDevice();
  bool openDeviceNow(std::string& error);
  void guarded(const std::function<void()>& action);
  void closeDevice();
  void watchIdle();
  void releaseIfIdle();

  // Lock order: lifecycle_, then SDL's device lock, then idleMutex_. The callback runs with the
  // device lock held, so it may take idleMutex_ but never lifecycle_.
  mutable std::mutex lifecycle_;
  std::uint32_t device_ = 0;    // 0 while released
  SdlAudioOpenGuard guard_;
  // After a failed reopen: no tone tries again before retryAt_.
  std::chrono::steady_clock::time_point retryAt_;
  std::chrono::milliseconds retryDelay_ = kFirstRetryDelay;
  int bufferFrames_ = 0;
  std::unique_ptr<SquareWave> wave_;  // under the device lock while a device is open
  bool pending_ = false;              // under the device lock: the wave has not been seen idle yet

  std::mutex idleMutex_;
  std::condition_variable idleChanged_;
  bool idle_ = false;  // the callback saw the wave idle, at idleSince_, and nothing was played since
  std::chrono::steady_clock::time_point idleSince_;
  bool quit_ = false;
  std::thread idleWatcher_;
};

struct SdlAudioOpening {
  std::unique_ptr<SdlAudio> audio;  // empty when the device could not be opened
  std::string error;
};

// Opens the default sound device with SDL's audio alone, each opening and closing inside `guard`
// when one is given. On failure, run with SilentAudio: the timing stays the same.
SdlAudioOpening openSdlAudio(SdlAudioOpenGuard guard = {});

}  // namespace haulaby
