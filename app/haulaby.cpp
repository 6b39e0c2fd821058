// The game on the real machine: the terminal, the sound card, the system clock.
#include <cstdio>
#include <exception>
#include <memory>

#include "console/audio_out.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "console/system_clock.hpp"
#include "flow/play_game.hpp"
#include "frontends/terminal/ncurses_terminal.hpp"
#include "frontends/terminal/terminal_signals.hpp"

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

}  // namespace

int main() {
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
  try {
    playGame({terminal, terminal, clock, *audio, random});
  } catch (const ForcedEnd&) {
    // Ended from outside: the terminal is put back, then the process ends by the signal that ended
    // the game (SIGINT for Ctrl+C typed), so the shell sees what ended it.
    audio->stop();
    terminal.close();
    TerminalSignals::endBySignal(terminal.endSignal());
  } catch (const std::exception& error) {
    audio->stop();
    terminal.close();
    std::fprintf(stderr, "haulaby: internal error: %s\n", error.what());
    return 1;
  }
  audio->stop();
  terminal.close();
  return 0;
}
