#include "frontends/sdl/terminal_audio_guard.hpp"

#include <SDL.h>

namespace haulaby {

void guardAudioForTerminal(const std::function<void()>& openOrClose) {
  // Set at every opening, since the device is let go when idle and opened again.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  openOrClose();
}

}  // namespace haulaby
