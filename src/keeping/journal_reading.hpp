#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "replay/script.hpp"

namespace haulaby {

class Screen;

// What the comment lines of a script say (see journal_notes.hpp), with where its directives stand.
struct JournalNotes {
  std::string writer;                // "haulaby 1.0.0" when haulaby wrote it, else empty
  std::vector<std::int16_t> seeds;   // the seedings, in order
  struct Check {
    int line = 0;  // 0: the directive has no check
    std::uint64_t checksum = 0;
  };
  std::vector<Check> checks;          // by key directive (one that types a key), in order
  std::vector<int> directiveLines;    // the line of each key directive
  std::vector<int> valueLines;        // the line of each random value
  // The text a continued game keeps: up to the end of the line of the last key or idle directive
  // (what comes after it, the game writes again as it goes on); 0 without one.
  std::size_t keptLength = 0;
  bool keptEndsLine = true;  // whether the kept text ends with a line break
};

JournalNotes readJournalNotes(std::string_view text);
// The same, read line by line from a stream, for a script that need not be held whole.
JournalNotes readJournalNotes(std::istream& in);

// Whether the screen check of key directive `directive` (from 0) holds on `screen`; true without one.
bool checkHolds(const JournalNotes& notes, std::size_t directive, const Screen& screen);

// A journal, or any replay script, read to be continued: its whole lines only, a last line that the
// end of the program cut short left out (a key directive stays when it reads: its keys were each
// written whole), and the notes of its comment lines.
struct Journal {
  Script script;
  JournalNotes notes;
};
std::variant<Journal, ScriptError> readJournal(std::string_view text);
// Why a journal cannot be read, in one line: "line 7: unknown directive 'kee'".
std::string describeScriptError(const ScriptError& error);

}  // namespace haulaby
