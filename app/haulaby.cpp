// The game on the real machine: the terminal or a window, the sound card, the system clock.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <unistd.h>

#include "console/audio_out.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "console/system_clock.hpp"
#include "flow/play_game.hpp"
#include "front_ends.hpp"
#include "frontends/terminal/ncurses_terminal.hpp"

// The sound card's output is built only where SDL2 was found; without it the game plays silently
// (the speaker's timeline keeps the pacing either way).
#ifdef HAULABY_HAVE_SDL2
#include "frontends/sdl/sdl_audio.hpp"
#include "frontends/sdl/terminal_audio_guard.hpp"
#endif

namespace {

std::unique_ptr<haulaby::AudioOut> openAudio() {
#ifdef HAULABY_HAVE_SDL2
  haulaby::SdlAudioOpening opening = haulaby::openSdlAudio(haulaby::guardAudioForTerminal);
  if (opening.audio) return std::move(opening.audio);
#endif
  return std::make_unique<haulaby::SilentAudio>();
}

int playInTerminal() {
  using namespace haulaby;
  // Sound first: a sound system that complains does so before the game's screen is up.
  const std::unique_ptr<AudioOut> audio = openAudio();
  SystemClock clock;
  NcursesTerminal::Opening opening = NcursesTerminal::open(clock);
  if (!opening.terminal) {
    std::fprintf(stderr, "haulaby: %s\n", opening.error.c_str());
    return 1;
  }
  NcursesTerminal& terminal = *opening.terminal;
  RandomGenerator random;
  int status = 0;
  try {
    playGame({terminal, terminal, clock, *audio, random});
  } catch (const ForcedEnd&) {
    status = terminal.exitStatus();
  } catch (const std::exception& error) {
    audio->stop();
    terminal.close();
    std::fprintf(stderr, "haulaby: internal error: %s\n", error.what());
    return 1;
  }
  audio->stop();
  terminal.close();
  return status;
}

bool environmentHas(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without a choice: the terminal the game was started in, else a window on the desktop it was started
// from; with neither, the terminal says in one line what it lacks.
bool windowByDefault() {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return false;
  return windowBuilt() && (environmentHas("DISPLAY") || environmentHas("WAYLAND_DISPLAY"));
}

}  // namespace

int main(int argc, char** argv) {
  enum class FrontEnd { Default, Terminal, Window } frontEnd = FrontEnd::Default;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      frontEnd = FrontEnd::Window;
    } else if (std::strcmp(argv[i], "--terminal") == 0) {
      frontEnd = FrontEnd::Terminal;
    } else {
      std::fprintf(stderr, "haulaby: unknown option %s (haulaby [--terminal | --window])\n", argv[i]);
      return 2;
    }
  }
  if (frontEnd == FrontEnd::Default) frontEnd = windowByDefault() ? FrontEnd::Window : FrontEnd::Terminal;
  return frontEnd == FrontEnd::Window ? playInWindow(false) : playInTerminal();
}
