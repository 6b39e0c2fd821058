// The game on the virtual machine, played from a script; prints the transcript, or with --spoken what
// the announcement stream says. The screen checks a journal or a recording carries are verified as it
// plays, and the first that does not hold is reported.
#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <variant>

#include "cli/refused_option.hpp"
#include "flow/play_game.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/replay_checks.hpp"
#include "replay/script_run.hpp"
#include "replay/shown_text.hpp"
#include "telling/line_writer.hpp"
#include "telling/told_ports.hpp"

namespace {

constexpr int kPlayed = haulaby::ScriptRun::kPlayed;
constexpr int kFault = haulaby::ScriptRun::kFault;
constexpr int kUnusable = haulaby::ScriptRun::kUnusable;

constexpr const char* kUsage = "Usage: haulaby-replay [--spoken] [SCRIPT]\n";
constexpr const char* kHelp =
    "Usage: haulaby-replay [--spoken] [SCRIPT]\n"
    "Play a game of haulaby from a script of keys and random values, without a screen, and print\n"
    "what the screen showed before every answer, with every tone.\n"
    "\n"
    "  SCRIPT     the script; standard input when it is - or not given\n"
    "  --spoken   print instead what the game tells a player by ear, a line each\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The screen checks of a journal or a recording are verified as the game plays; the first that\n"
    "does not hold is reported on standard error. The script's directives and the transcript are\n"
    "described in haulaby-replay(6).\n";

// Values past any character, so that no short option can be mistaken for a long one.
enum Option : int { kHelpOption = 256, kVersionOption, kSpokenOption };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {"spoken", no_argument, nullptr, kSpokenOption},
    {nullptr, 0, nullptr, 0},
};

struct Arguments {
  std::string script = "-";
  bool help = false;
  bool version = false;
  bool spoken = false;
};

// The arguments, or why they are refused.
std::variant<Arguments, std::string> readArguments(int argc, char** argv) {
  Arguments arguments;
  opterr = 0;  // its own messages off: the refusal says what was wrong, with the usage
  for (int got; (got = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1;) {
    switch (got) {
      case kHelpOption: arguments.help = true; break;
      case kVersionOption: arguments.version = true; break;
      case kSpokenOption: arguments.spoken = true; break;
      default: return haulaby::refusedOption(argv, kOptions);
    }
  }
  if (optind < argc) arguments.script = argv[optind++];
  if (optind < argc) return "unexpected argument '" + std::string(argv[optind]) + "'";
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const auto read = readArguments(argc, argv);
  if (const auto* refusal = std::get_if<std::string>(&read)) {
    std::cerr << "haulaby-replay: " << haulaby::shownText(*refusal) << '\n' << kUsage << "Try 'haulaby-replay --help' for more.\n";
    return kUnusable;
  }
  const Arguments& arguments = std::get<Arguments>(read);
  if (arguments.help || arguments.version) {
    std::cout << (arguments.help ? kHelp : "haulaby-replay " HAULABY_VERSION "\n") << std::flush;
    return std::cout ? kPlayed : kFault;
  }

  // The checks are read from the script before it is played, and heard while it plays; they change
  // nothing of the run.
  std::optional<haulaby::ReplayChecks> checks;
  haulaby::ScriptRunHooks hooks;
  hooks.readFirst = [&checks](std::istream& script) { checks.emplace(haulaby::readJournalNotes(script)); };
  hooks.onScreen = [&checks](int number, const haulaby::Screen& screen, haulaby::CursorShape cursor) {
    if (checks) checks->screenWritten()(number, screen, cursor);
  };
  haulaby::ScriptRun run;
  if (arguments.spoken) {
    // The stream to standard output, the transcript nowhere.
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    haulaby::LineWriter lines(std::cout);
    run = haulaby::runScriptFile(arguments.script, nowhere, [&](const haulaby::Ports& ports) {
      haulaby::ToldPorts told(ports, lines);
      checks->play(told.ports());
    }, hooks);
    close(nowhere);
    std::cout.flush();
    if (run.status == kPlayed && !std::cout) run = {kFault, "cannot write the spoken stream"};
  } else {
    run = haulaby::runScriptFile(arguments.script, STDOUT_FILENO,
                                 [&checks](const haulaby::Ports& ports) { checks->play(ports); }, hooks);
  }
  if (!run.message.empty()) std::cerr << "haulaby-replay: " << run.message << '\n';
  if (run.status == kPlayed && checks && checks->firstFailure())
    std::cerr << "haulaby-replay: " << haulaby::shownText(haulaby::describeDifference(*checks->firstFailure())) << '\n';
  return run.status;
}
