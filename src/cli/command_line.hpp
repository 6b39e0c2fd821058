#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace haulaby {

// Which front end the player asked for on the command line.
enum class FrontEndRequest { Either, Terminal, Window };

// What `haulaby [--terminal | --window] [--mute] [--record FILE] [--continue FILE] [--no-journal]
// [--help] [--version]` asks for.
struct CommandLine {
  FrontEndRequest frontEnd = FrontEndRequest::Either;
  bool mute = false;                    // no sound device; the game keeps its pace all the same
  std::optional<std::string> record;    // the file the replay script is written to
  std::optional<std::string> continued;  // the recording or journal to go on with, without asking
  bool noJournal = false;               // nothing is written: no journal, no offer of games cut short
  bool help = false;
  bool version = false;
  bool operator==(const CommandLine&) const = default;
};

// Why a command line is refused, in one line ("unknown option '--mut'").
struct UsageError {
  std::string message;
  bool operator==(const UsageError&) const = default;
};

// Reads the arguments after the program's name. getopt_long does the reading, so options may be
// abbreviated as GNU programs allow (--rec FILE, --record=FILE); it keeps state in globals, so this
// is for one thread at a time.
std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string> arguments);

// The usage text that --help prints; its first lines, the synopsis, a refused command line prints on
// standard error.
std::string usageText();
std::string usageSynopsis();

// What the program's surroundings say about the front ends.
struct Surroundings {
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
  bool graphicalDisplay = false;  // DISPLAY or WAYLAND_DISPLAY set and not empty
};

enum class FrontEnd { Terminal, Window };

// The front end to open. Without a request: the terminal when standard input and output are both
// terminals, else the window when a graphical display is there, else the terminal, whose refusal
// says on one line why the game cannot start.
FrontEnd chooseFrontEnd(FrontEndRequest request, const Surroundings& surroundings);

// The surroundings of this process: isatty on standard input and output, DISPLAY and WAYLAND_DISPLAY.
Surroundings surroundingsOfThisProcess();

}  // namespace haulaby
