#include "frontends/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace haulaby {

namespace {

constexpr int kWantedRate = 48000;
// 512 frames are about 11 ms at 48 kHz; SDL's default of 4096 would lag by 85 ms.
constexpr int kWantedBufferFrames = 512;

}  // namespace

struct SdlAudioOpener {
  static SdlAudioOpening open(SdlAudioOpenGuard guard) {
    std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(guard)));
    std::string error;
    {
      std::lock_guard lock(audio->lifecycle_);
      if (!audio->openDevice(error)) return {nullptr, error};
    }
    audio->idleWatcher_ = std::thread(&SdlAudio::watchIdle, audio.get());
    return {std::move(audio), ""};
  }
};

SdlAudioOpening openSdlAudio(SdlAudioOpenGuard guard) { return SdlAudioOpener::open(std::move(guard)); }

void SdlAudio::guarded(const std::function<void()>& action) {
  if (guard_)
    guard_(action);
  else
    action();
}

bool SdlAudio::openDevice(std::string& error) {
  bool opened = false;
  guarded([&] { opened = openDeviceNow(error); });
  return opened;
}

bool SdlAudio::openDeviceNow(std::string& error) {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Haulaby");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio: ") + SDL_GetError();
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kWantedBufferFrames;
  wanted.callback = &SdlAudio::fill;
  wanted.userdata = this;
  SDL_AudioSpec granted{};
  // Any rate will do, since the wave is rendered at the one granted; format, channels and buffer
  // size are held to what was asked, SDL converting if the device differs.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &granted, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    error = std::string("SDL audio: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // A new wave for every device: a reopened one may grant another rate, and the old wave is idle.
  SDL_LockAudioDevice(device);
  wave_ = std::make_unique<SquareWave>(granted.freq, deviceLeadFrames(granted.freq, granted.samples), kRestFrequency);
  pending_ = true;
  SDL_UnlockAudioDevice(device);
  {
    std::lock_guard lock(idleMutex_);
    idle_ = false;
  }
  device_ = device;
  bufferFrames_ = granted.samples;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

bool SdlAudio::reopenDevice() {
  // Every try holds the game thread up, which would throw the pacing off at every tone.
  const auto now = std::chrono::steady_clock::now();
  if (now < retryAt_) return false;
  // The error goes nowhere: the game plays on at the same pace, and a message would spoil the screen.
  std::string error;
  if (openDevice(error)) {
    retryDelay_ = kFirstRetryDelay;
    return true;
  }
  retryAt_ = now + retryDelay_;
  retryDelay_ = std::min(retryDelay_ * 2, kLongestRetryDelay);
  return false;
}

void SdlAudio::closeDevice() {
  if (device_ == 0) return;
  guarded([&] {
    // Closing waits for a running callback, so the wave outlives its last use.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  });
}

SdlAudio::~SdlAudio() {
  {
    std::lock_guard lock(idleMutex_);
    quit_ = true;
  }
  idleChanged_.notify_all();
  if (idleWatcher_.joinable()) idleWatcher_.join();
  std::lock_guard lock(lifecycle_);
  closeDevice();
}

int SdlAudio::sampleRate() const {
  std::lock_guard lock(lifecycle_);
  return wave_ ? wave_->sampleRate() : 0;
}

int SdlAudio::bufferFrames() const {
  std::lock_guard lock(lifecycle_);
  return bufferFrames_;
}

bool SdlAudio::isOpen() const {
  std::lock_guard lock(lifecycle_);
  return device_ != 0;
}

void SdlAudio::play(int frequency, int lengthIn32ndTicks) {
  // The wave drops a tone of no length; it is no reason to open the device.
  if (lengthIn32ndTicks <= 0) return;
  std::lock_guard lock(lifecycle_);
  if (device_ == 0 && !reopenDevice()) return;
  SDL_LockAudioDevice(device_);
  wave_->play(frequency, lengthIn32ndTicks);
  pending_ = true;
  {
    std::lock_guard idleLock(idleMutex_);
    idle_ = false;
  }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::stop() {
  std::lock_guard lock(lifecycle_);
  // A released device has nothing left to silence.
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  wave_->stop();
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::fill(void* self, std::uint8_t* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  // SDL calls with its device lock held: the wave is ours until we return.
  std::int16_t chunk[256];
  std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
  while (frames > 0) {
    const std::size_t n = std::min(frames, std::size(chunk));
    audio.wave_->render(chunk, n);
    std::memcpy(stream, chunk, n * sizeof(std::int16_t));
    stream += n * sizeof(std::int16_t);
    frames -= n;
  }
  // Only the moment the wave falls idle is worth a word to the watcher, once per run of tones.
  if (audio.pending_ && audio.wave_->idle()) {
    audio.pending_ = false;
    {
      std::lock_guard lock(audio.idleMutex_);
      audio.idle_ = true;
      audio.idleSince_ = std::chrono::steady_clock::now();
    }
    audio.idleChanged_.notify_one();
  }
}

void SdlAudio::watchIdle() {
  std::unique_lock lock(idleMutex_);
  while (!quit_) {
    if (!idle_) {
      // Sound or a released device: sleep until the callback reports the wave idle.
      idleChanged_.wait(lock);
      continue;
    }
    const auto due = idleSince_ + kIdleDelay;
    if (std::chrono::steady_clock::now() < due) {
      // A play() in the meantime shows as idle_ cleared when this wakes.
      idleChanged_.wait_until(lock, due);
      continue;
    }
    lock.unlock();
    releaseIfIdle();
    lock.lock();
  }
}

void SdlAudio::releaseIfIdle() {
  std::lock_guard lock(lifecycle_);
  {
    // play() clears idle_ under lifecycle_, so with lifecycle_ held it can only stay as it is.
    std::lock_guard idleLock(idleMutex_);
    if (!idle_ || std::chrono::steady_clock::now() < idleSince_ + kIdleDelay) return;
    idle_ = false;
  }
  closeDevice();
}

}  // namespace haulaby
