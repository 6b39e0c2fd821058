// The game on the virtual machine, played from a script; prints the transcript.
#include <getopt.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <variant>

#include "cli/refused_option.hpp"
#include "flow/play_game.hpp"
#include "replay/script_run.hpp"
#include "replay/shown_text.hpp"

namespace {

constexpr int kPlayed = haulaby::ScriptRun::kPlayed;
constexpr int kFault = haulaby::ScriptRun::kFault;
constexpr int kUnusable = haulaby::ScriptRun::kUnusable;

constexpr const char* kUsage = "Usage: haulaby-replay [SCRIPT]\n";
constexpr const char* kHelp =
    "Usage: haulaby-replay [SCRIPT]\n"
    "Play a game of haulaby from a script of keys and random values, without a screen, and print\n"
    "what the screen showed before every answer, with every tone.\n"
    "\n"
    "  SCRIPT     the script; standard input when it is - or not given\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The script's directives and the transcript are described in haulaby-replay(6).\n";

// Values past any character, so that no short option can be mistaken for a long one.
enum Option : int { kHelpOption = 256, kVersionOption };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

struct Arguments {
  std::string script = "-";
  bool help = false;
  bool version = false;
};

// The arguments, or why they are refused.
std::variant<Arguments, std::string> readArguments(int argc, char** argv) {
  Arguments arguments;
  opterr = 0;  // its own messages off: the refusal says what was wrong, with the usage
  for (int got; (got = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1;) {
    switch (got) {
      case kHelpOption: arguments.help = true; break;
      case kVersionOption: arguments.version = true; break;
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

  const haulaby::ScriptRun run = haulaby::runScriptFile(arguments.script, STDOUT_FILENO, haulaby::playGame);
  if (!run.message.empty()) std::cerr << "haulaby-replay: " << run.message << '\n';
  return run.status;
}
