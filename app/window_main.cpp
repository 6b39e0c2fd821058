// The game in a desktop window: the window, the sound card, the system clock.
#include <cstdio>
#include <exception>
#include <memory>

#include "front_ends.hpp"

#ifdef HAULABY_HAVE_SDL2

#include "console/audio_out.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "console/system_clock.hpp"
#include "frontends/sdl/sdl_audio.hpp"
#include "frontends/sdl/sdl_window.hpp"

bool windowBuilt() { return true; }

int playInWindow(bool mute, const PlayOn& play) {
  using namespace haulaby;
  SystemClock clock;
  // The window first: it takes the signals before SDL's audio could install SDL's own handlers.
  SdlWindow::Opening opening = SdlWindow::open(clock);
  if (!opening.window) {
    std::fprintf(stderr, "haulaby: %s\n", opening.error.c_str());
    return 1;
  }
  SdlWindow& window = *opening.window;
  // No guard, unlike in a terminal: a window program keeps SDL's messages on standard error.
  std::unique_ptr<AudioOut> audio;
  if (!mute) {
    SdlAudioOpening sound = openSdlAudio();
    // Without a sound card the game plays silent, at the same pace.
    if (sound.audio) audio = std::move(sound.audio);
  }
  if (!audio) audio = std::make_unique<SilentAudio>();
  RandomGenerator random;
  int status = 0;
  try {
    play({window, window, clock, *audio, random}, window);
  } catch (const ForcedEnd&) {
    status = window.exitStatus();
  } catch (const std::exception& error) {
    audio->stop();
    window.close();
    std::fprintf(stderr, "haulaby: internal error: %s\n", error.what());
    return 1;
  }
  audio->stop();
  audio.reset();
  window.close();
  return status;
}

#else

bool windowBuilt() { return false; }

int playInWindow(bool, const PlayOn&) {
  std::fprintf(stderr, "haulaby: this build has no window: it was made without SDL2 (install libsdl2-dev)\n");
  return 1;
}

#endif
