/*
 * Turns the program's arguments into a checked request, and picks the front end from that request
 * and the process's surroundings. Parsing stops at the first word getopt_long refuses, so a bad
 * option wins over a --help that follows it. Conflicts between options are judged after the loop,
 * when their order no longer matters. The choice of front end takes the surroundings as a plain
 * value and does no probing itself.
 */
#include "cli/command_line.hpp"

#include <cstdlib>
#include <getopt.h>
#include <unistd.h>
#include <vector>

#include "cli/refused_option.hpp"

namespace haulaby {

namespace {

// Values past any character, so that no short option can be mistaken for a long one.
enum Option : int { kTerminal = 256, kWindow, kMute, kRecord, kContinue, kNoJournal, kHelp, kVersion };

// The all-null last entry ends the table for getopt_long and for refusedOption. nameOf walks over
// it too, hence its null check on the name.
constexpr option kOptions[] = {
    {"terminal", no_argument, nullptr, kTerminal},     {"window", no_argument, nullptr, kWindow},
    {"mute", no_argument, nullptr, kMute},             {"record", required_argument, nullptr, kRecord},
    {"continue", required_argument, nullptr, kContinue}, {"no-journal", no_argument, nullptr, kNoJournal},
    {"help", no_argument, nullptr, kHelp},             {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

const char* nameOf(int value) {
  for (const option& o : kOptions)
    if (o.name != nullptr && o.val == value) return o.name;
  return "?";
}

bool nonEmpty(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string> arguments) {
  // getopt_long wants writable C strings and permutes them; it gets copies.
  std::vector<std::string> words{"haulaby"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings' own buffers, so words must not grow from here on: a
  // reallocation would move the short strings, whose characters may lie inside the string objects,
  // and leave argv dangling.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  // optind 0 makes glibc start afresh, forgetting a previous parse; opterr 0 keeps its own messages off.
  optind = 0;
  opterr = 0;
  CommandLine line;
  bool terminal = false;
  bool window = false;
  for (;;) {
    // The leading colon makes a missing value come back as ':' instead of '?', with the option's
    // value in optopt, which nameOf turns back into its name. No short options are declared.
    const int got = getopt_long(argc, argv.data(), ":", kOptions, nullptr);
    if (got == -1) break;
    switch (got) {
      case kTerminal: terminal = true; break;
      case kWindow: window = true; break;
      case kMute: line.mute = true; break;
      case kRecord:
      case kContinue:
        if (*optarg == '\0') return UsageError{std::string("--") + nameOf(got) + " needs a file name"};
        (got == kRecord ? line.record : line.continued) = optarg;
        break;
      case kNoJournal: line.noJournal = true; break;
      case kHelp: line.help = true; break;
      case kVersion: line.version = true; break;
      case ':': return UsageError{std::string("--") + nameOf(optopt) + " needs a file name"};
      default: return UsageError{refusedOption(argv.data(), kOptions)};
    }
  }
  // Plain words normally end up behind the options: "foo --mute" becomes "haulaby --mute foo",
  // optind stops at 2 with argc at 3, and foo is refused.
  if (optind < argc) return UsageError{"unexpected argument '" + std::string(argv[optind]) + "'"};
  if (terminal && window) return UsageError{"--terminal and --window exclude each other"};
  line.frontEnd = terminal ? FrontEndRequest::Terminal : window ? FrontEndRequest::Window : FrontEndRequest::Either;
  return line;
}

std::string usageSynopsis() {
  return "Usage: haulaby [--terminal | --window] [--mute] [--record FILE]\n"
         "               [--continue FILE] [--no-journal] [--help] [--version]\n";
}

std::string usageText() {
  return usageSynopsis() +
         "Haul a load from Los Angeles to New York.\n"
         "\n"
         "  --terminal       play in this terminal (80 x 25 or larger)\n"
         "  --window         play in a window of its own\n"
         "  --mute           play without sound, at the same pace\n"
         "  --record FILE    write the game to FILE as it goes, for haulaby-replay FILE\n"
         "  --continue FILE  go on with the game of a recording or journal, into FILE\n"
         "  --no-journal     keep no journal, and offer no game that was cut short\n"
         "  --help           show this help and exit\n"
         "  --version        show the version and exit\n"
         "\n"
         "Without --terminal or --window the game plays in the terminal when started in\n"
         "one, else in a window when a graphical display is there.\n"
         "Every game is kept as it is played, in ~/.local/state/haulaby (or under\n"
         "$XDG_STATE_HOME), so that a game cut short can go on at the next start.\n";
}

FrontEnd chooseFrontEnd(FrontEndRequest request, const Surroundings& surroundings) {
  switch (request) {
    case FrontEndRequest::Terminal: return FrontEnd::Terminal;
    case FrontEndRequest::Window: return FrontEnd::Window;
    case FrontEndRequest::Either: break;
  }
  // Only an open request gets here; --window gives the window even with no display set. With
  // output piped, a display leads to the window, and without one the terminal is still the answer.
  if (surroundings.inputIsTerminal && surroundings.outputIsTerminal) return FrontEnd::Terminal;
  if (surroundings.graphicalDisplay) return FrontEnd::Window;
  return FrontEnd::Terminal;
}

Surroundings surroundingsOfThisProcess() {
  return {isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
          nonEmpty("DISPLAY") || nonEmpty("WAYLAND_DISPLAY")};
}

}  // namespace haulaby
