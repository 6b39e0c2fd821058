/*
 * Tests the command line parser, its usage text and the choice of front end. The parser tests run
 * through tables that pair a list of arguments with the CommandLine or the error message expected.
 * The front end test pairs a request and three conditions with the front end that must come out.
 */
#include "cli/command_line.hpp"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace haulaby {
namespace {

// The list holds no program name: an empty one must give a default CommandLine.
std::variant<CommandLine, UsageError> parse(std::vector<std::string> arguments) {
  return parseCommandLine(arguments);
}

// Starts from a default CommandLine, so a case names only the fields its options should change.
CommandLine with(auto change) {
  CommandLine line;
  change(line);
  return line;
}

// Covers a value given as the next argument or after an equals sign, shortened names such as --rec
// and --no, and a lone dash as a file name. Options may repeat: after --record a and --record b
// the record is b.
TEST(CommandLine, ReadsEachOption) {
  const std::pair<std::vector<std::string>, CommandLine> cases[] = {
      {{}, CommandLine{}},
      {{"--terminal"}, with([](CommandLine& l) { l.frontEnd = FrontEndRequest::Terminal; })},
      {{"--window"}, with([](CommandLine& l) { l.frontEnd = FrontEndRequest::Window; })},
      {{"--mute"}, with([](CommandLine& l) { l.mute = true; })},
      {{"--record", "game.txt"}, with([](CommandLine& l) { l.record = "game.txt"; })},
      {{"--record=game.txt"}, with([](CommandLine& l) { l.record = "game.txt"; })},
      {{"--rec", "-"}, with([](CommandLine& l) { l.record = "-"; })},
      {{"--continue", "journal.txt"}, with([](CommandLine& l) { l.continued = "journal.txt"; })},
      {{"--cont=game.txt", "--record", "more.txt"}, with([](CommandLine& l) {
         l.continued = "game.txt";
         l.record = "more.txt";
       })},
      {{"--no-journal"}, with([](CommandLine& l) { l.noJournal = true; })},
      {{"--no"}, with([](CommandLine& l) { l.noJournal = true; })},
      {{"--help"}, with([](CommandLine& l) { l.help = true; })},
      {{"--version"}, with([](CommandLine& l) { l.version = true; })},
      {{"--mute", "--window", "--record", "a", "--record", "b"}, with([](CommandLine& l) {
         l.mute = true;
         l.frontEnd = FrontEndRequest::Window;
         l.record = "b";
       })},
  };
  for (const auto& [arguments, expected] : cases) {
    const auto parsed = parse(arguments);
    // Checked before std::get, which would throw on the other alternative; the message names the
    // arguments that failed.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << testing::PrintToString(arguments);
    EXPECT_EQ(std::get<CommandLine>(parsed), expected) << testing::PrintToString(arguments);
  }
}

// A name may be cut short but not lengthened, so --mutes is unknown although --mute exists. An
// empty value after the equals sign counts as a missing one, and --help does not excuse an unknown
// option that follows it.
TEST(CommandLine, RefusesWhatItDoesNotKnowWithOneLine) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--mutes"}, "unknown option '--mutes'"},
      {{"--fast"}, "unknown option '--fast'"},
      {{"-m"}, "unknown option '-m'"},
      {{"game.txt"}, "unexpected argument 'game.txt'"},
      {{"--mute", "now"}, "unexpected argument 'now'"},
      {{"--record"}, "--record needs a file name"},
      {{"--record="}, "--record needs a file name"},
      {{"--continue"}, "--continue needs a file name"},
      {{"--continue="}, "--continue needs a file name"},
      {{"--no-journal=yes"}, "--no-journal takes no value"},
      {{"--mute=yes"}, "--mute takes no value"},
      {{"--terminal", "--window"}, "--terminal and --window exclude each other"},
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
  };
  for (const auto& [arguments, message] : cases) {
    const auto parsed = parse(arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << testing::PrintToString(arguments);
    EXPECT_EQ(std::get<UsageError>(parsed).message, message);
  }
  // A refusal leaves nothing behind: the next command line is read afresh.
  EXPECT_EQ(std::get<CommandLine>(parse({"--mute"})), with([](CommandLine& l) { l.mute = true; }));
}

TEST(CommandLine, TheUsageNamesEveryOption) {
  const std::string usage = usageText();
  // Only the synopsis is compared with literal text; the full usage has to begin with it, so the
  // two must agree.
  EXPECT_TRUE(usage.starts_with(usageSynopsis()));
  EXPECT_TRUE(usageSynopsis().starts_with(
      "Usage: haulaby [--terminal | --window] [--mute] [--record FILE]\n"
      "               [--continue FILE] [--no-journal] [--help] [--version]\n"));
  // Every line fits a terminal of 80 columns.
  for (std::size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
  // The newline and two blanks in the search demand an entry of its own for each option; a mention
  // inside the synopsis or a sentence does not count.
  for (const char* option :
       {"--terminal", "--window", "--mute", "--record FILE", "--continue FILE", "--no-journal", "--help", "--version"})
    EXPECT_NE(usage.find(std::string("\n  ") + option), std::string::npos) << option;
}

// An explicit request wins over the conditions, so Window is chosen even without a display. With
// Either, the terminal is chosen when both input and output are terminals; otherwise a display
// decides for the window, and without one the terminal is the fallback.
TEST(FrontEndChoice, FollowsTheRequestElseTheTerminalsThenTheDisplay) {
  struct Case {
    FrontEndRequest request;
    // Whether input and output are terminals and whether there is a display, in the order they are
    // passed on.
    bool input, output, display;
    FrontEnd chosen;
  };
  const Case cases[] = {
      {FrontEndRequest::Terminal, false, false, true, FrontEnd::Terminal},
      {FrontEndRequest::Window, true, true, false, FrontEnd::Window},
      {FrontEndRequest::Either, true, true, true, FrontEnd::Terminal},
      {FrontEndRequest::Either, true, true, false, FrontEnd::Terminal},
      {FrontEndRequest::Either, true, false, true, FrontEnd::Window},   // output piped away
      {FrontEndRequest::Either, false, true, true, FrontEnd::Window},   // started from a launcher
      {FrontEndRequest::Either, false, true, false, FrontEnd::Terminal},  // which says why it cannot start
      {FrontEndRequest::Either, false, false, false, FrontEnd::Terminal},
  };
  for (const Case& c : cases) {
    // On failure the three conditions print as 0 or 1 after the request's number, so an ending of
    // 101 means that only output was not a terminal.
    EXPECT_EQ(chooseFrontEnd(c.request, {c.input, c.output, c.display}), c.chosen)
        << static_cast<int>(c.request) << c.input << c.output << c.display;
  }
}

}  // namespace
}  // namespace haulaby
