// The game on the real machine: the command line, then the terminal or (where SDL2 was found) a window,
// the sound card, the system clock, and a recorder when the game is to be written down.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.hpp"
#include "console/audio_out.hpp"
#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "console/system_clock.hpp"
#include "flow/play_game.hpp"
#include "front_ends.hpp"
#include "frontends/terminal/ncurses_terminal.hpp"
#include "frontends/terminal/standard_error_log.hpp"
#include "frontends/terminal/terminal_signals.hpp"
#include "replay/recorder.hpp"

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

// The file a game is recorded to, created before the game starts so that a refusal comes first.
struct RecordFile {
  std::string path;
  std::ofstream out;
};

// The game over the ports, written down when a record file is given.
void play(const Ports& ports, RecordFile* record) {
  if (record == nullptr) {
    playGame(ports);
    return;
  }
  Recorder recorder(record->out, "haulaby " HAULABY_VERSION " recorded this game; haulaby-replay FILE plays it again",
                    ports);
  playGame(recorder.ports());
}

// Says so when the record could not be written whole (a full disk, say): a player who sends it with a
// bug report should know it stops short.
void checkRecord(RecordFile* record) {
  if (record == nullptr) return;
  record->out.close();
  if (!record->out)
    std::fprintf(stderr, "haulaby: the record in '%s' is incomplete: it could not be written\n", record->path.c_str());
}

int playInTerminal(bool mute, RecordFile* record) {
  SystemClock clock;
  NcursesTerminal::Opening opening = NcursesTerminal::open(clock);
  if (!opening.terminal) {
    std::fprintf(stderr, "haulaby: %s\n", opening.error.c_str());
    return kCannotStart;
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
    play({terminal, terminal, clock, *audio, random}, record);
  } catch (const ForcedEnd&) {
    // Ended from outside: the terminal is put back, then the process ends by the signal that ended
    // the game (SIGINT for Ctrl+C typed), so the shell sees what ended it; at once, with nothing
    // left to wait for, not even the sound device's closing.
    giveBack(false);
    checkRecord(record);
    TerminalSignals::endBySignal(terminal.endSignal());
  } catch (const std::exception& error) {
    giveBack(true);
    std::fprintf(stderr, "haulaby: internal error: %s\n", error.what());
    checkRecord(record);
    return 1;
  }
  giveBack(true);
  checkRecord(record);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = parseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    // The usage line, and where the rest is: a mistyped option should not bury the message.
    const std::string usage = usageText();
    std::fprintf(stderr, "haulaby: %s\n%sTry 'haulaby --help' for more.\n", error->message.c_str(),
                 usage.substr(0, usage.find('\n') + 1).c_str());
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

  std::optional<RecordFile> record;
  if (line.record) {
    record.emplace();
    record->path = *line.record;
    record->out.open(record->path, std::ios::binary | std::ios::trunc);
    if (!record->out) {
      std::fprintf(stderr, "haulaby: cannot create '%s': %s\n", record->path.c_str(), std::strerror(errno));
      return kCannotStart;
    }
  }
  RecordFile* const recordFile = record ? &*record : nullptr;
  if (frontEnd == FrontEnd::Window) {
    const int status = playInWindow(line.mute, [recordFile](const Ports& ports) { play(ports, recordFile); });
    checkRecord(recordFile);
    return status;
  }
  return playInTerminal(line.mute, recordFile);
}
