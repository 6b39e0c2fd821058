#include "platform/sdl_audio.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace haulaby {

namespace {

constexpr int kWantedRate = 48000;
// 512 frames are about 11 ms at 48 kHz; SDL's default of 4096 would lag by 85 ms.
constexpr int kWantedBufferFrames = 512;

void discardLog(void*, int, SDL_LogPriority, const char*) {}

// Points stderr at /dev/null for as long as it lives: audio backends (ALSA above all) write their
// complaints straight to stderr while a device is probed.
class QuietStderr {
 public:
  QuietStderr() {
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

struct SdlAudioOpener {
  static SdlAudioOpening open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Haulaby");
    SDL_LogSetOutputFunction(discardLog, nullptr);

    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {nullptr, std::string("SDL audio: ") + SDL_GetError()};

    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kWantedBufferFrames;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = audio.get();
    SDL_AudioSpec granted{};
    // Any rate will do, since the wave is rendered at the one granted; format, channels and buffer
    // size are held to what was asked, SDL converting if the device differs.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &granted, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
      std::string error = std::string("SDL audio: ") + SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return {nullptr, error};
    }
    audio->device_ = device;
    audio->bufferFrames_ = granted.samples;
    audio->wave_ =
        std::make_unique<SquareWave>(granted.freq, deviceLeadFrames(granted.freq, granted.samples));
    SDL_PauseAudioDevice(device, 0);
    return {std::move(audio), ""};
  }
};

SdlAudioOpening openSdlAudio() { return SdlAudioOpener::open(); }

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  // Closing waits for a running callback, so the wave outlives its last use.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(int frequency, int lengthIn32ndTicks) {
  SDL_LockAudioDevice(device_);
  wave_->play(frequency, lengthIn32ndTicks);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::stop() {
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
}

}  // namespace haulaby
