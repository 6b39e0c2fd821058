// The game on the real machine: the command line, the files it keeps and records the game in, then the
// terminal or (where SDL2 was found) a window, the sound card and the system clock.
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.hpp"
#include "console/audio_out.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "console/system_clock.hpp"
#include "front_ends.hpp"
#include "frontends/terminal/ncurses_terminal.hpp"
#include "frontends/terminal/standard_error_log.hpp"
#include "frontends/terminal/terminal_signals.hpp"
#include "kept_play.hpp"

// The sound card's output is built only where SDL2 was found; without it the game plays silently
// (the speaker's timeline keeps the pacing either way).
#ifdef HAULABY_HAVE_SDL2
#include "frontends/sdl/sdl_audio.hpp"
#include "frontends/sdl/terminal_audio_guard.hpp"
#endif

namespace {

using namespace haulaby;

constexpr int kCannotStart = 1;
constexpr int kBadUsage = 2;

std::unique_ptr<AudioOut> openAudio(bool mute) {
#ifdef HAULABY_HAVE_SDL2
  if (!mute) {
    SdlAudioOpening opening = openSdlAudio(guardAudioForTerminal);
    if (opening.audio) return std::move(opening.audio);
  }
#else
  (void)mute;
#endif
  return std::make_unique<SilentAudio>();
}

// How a game in the terminal ended: the exit status, or the signal that ended it from outside, by
// which the process is to end once it has said what it has to say.
struct TerminalEnding {
  int status = 0;
  int signal = 0;
};

TerminalEnding playInTerminal(bool mute, const PlayOn& play) {
  SystemClock clock;
  NcursesTerminal::Opening opening = NcursesTerminal::open(clock);
  if (!opening.terminal) {
    std::fprintf(stderr, "haulaby: %s\n", opening.error.c_str());
    return {kCannotStart};
  }
  NcursesTerminal& terminal = *opening.terminal;
  // From here on nothing written to standard error (a sound library complaining from its own
  // thread, say) may land on the game's screen: it goes to the log, and the game's own messages
  // come once the terminal is put back and standard error is the shell's again.
  StandardErrorLog errorLog(standardErrorLogPath());
  std::unique_ptr<AudioOut> audio = openAudio(mute);
  // The terminal put back, the sound device let go (its library's last words still go to the log),
  // then standard error the shell's again.
  const auto giveBack = [&](bool releaseSound) {
    audio->stop();
    terminal.close();
    if (releaseSound) audio.reset();
    errorLog.restore();
  };
  RandomGenerator random;
  try {
    play({terminal, terminal, clock, *audio, random}, terminal);
  } catch (const ForcedEnd&) {
    // Ended from outside: the terminal is put back at once, with nothing left to wait for, not
    // even the sound device's closing.
    giveBack(false);
    return {0, terminal.endSignal()};
  } catch (const std::exception& error) {
    giveBack(true);
    std::fprintf(stderr, "haulaby: internal error: %s\n", error.what());
    return {1};
  }
  giveBack(true);
  return {0};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = parseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    // The synopsis, and where the rest is: a mistyped option should not bury the message.
    std::fprintf(stderr, "haulaby: %s\n%sTry 'haulaby --help' for more.\n", error->message.c_str(),
                 usageSynopsis().c_str());
    return kBadUsage;
  }
  const CommandLine& line = std::get<CommandLine>(parsed);
  if (line.help) {
    std::fputs(usageText().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (line.version) {
    std::printf("haulaby %s\n", HAULABY_VERSION);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }

  FrontEnd frontEnd = chooseFrontEnd(line.frontEnd, surroundingsOfThisProcess());
  // A build without the window plays in the terminal unless the window was asked for, whose refusal
  // then says why.
  if (frontEnd == FrontEnd::Window && line.frontEnd == FrontEndRequest::Either && !windowBuilt())
    frontEnd = FrontEnd::Terminal;

  // A file that grows past the size limit of the process (ulimit -f) would end the game by SIGXFSZ,
  // leaving the terminal broken; ignored, the write fails instead, which the journal and the recording
  // say at once, and the game goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  auto opening = openKeptFiles(line);
  if (const auto* problem = std::get_if<std::string>(&opening)) {
    std::fprintf(stderr, "haulaby: %s\n", problem->c_str());
    return kCannotStart;
  }
  KeptFiles& files = std::get<KeptFiles>(opening);
  std::vector<std::string> notices;
  const PlayOn play = [&](const Ports& ports, StatusLine& status) { playKept(ports, status, files, notices); };
  if (frontEnd == FrontEnd::Window) {
    const int status = playInWindow(line.mute, play);
    sayNotices(notices);
    return status;
  }
  const TerminalEnding ending = playInTerminal(line.mute, play);
  // What the game said on its status line, said again now that the screen is the shell's.
  sayNotices(notices);
  // A game ended from outside ends the process by the signal that ended it (SIGINT for Ctrl+C typed),
  // so the shell sees what ended it.
  if (ending.signal != 0) TerminalSignals::endBySignal(ending.signal);
  return ending.status;
}
