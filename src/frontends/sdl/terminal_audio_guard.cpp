#include "frontends/sdl/terminal_audio_guard.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace haulaby {

namespace {

void discardLog(void*, int, SDL_LogPriority, const char*) {}

// Points standard error at /dev/null for as long as it lives.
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

void guardAudioForTerminal(const std::function<void()>& openOrClose) {
  // Set at every opening, since the device is let go when idle and opened again.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_LogSetOutputFunction(discardLog, nullptr);
  QuietStderr quiet;
  openOrClose();
}

}  // namespace haulaby
