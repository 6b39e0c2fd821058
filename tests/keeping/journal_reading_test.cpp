#include "keeping/journal_reading.hpp"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "console/screen.hpp"
#include "keeping/journal_notes.hpp"

namespace haulaby {
namespace {

std::string keysOf(const Script& script) {
  std::string keys;
  for (const ScriptedKey& key : script.keys) keys += key.idleReads > 0 ? "<idle>" : key.key;
  return keys;
}

// A journal is read up to its last whole line; a last key directive that reads stays, since each of
// its keys was written whole. The kept text ends with the last key or idle directive.
TEST(ReadJournal, KeepsTheWholeLinesAndALastKeyDirectiveThatReads) {
  const std::string head = "# haulaby 1.0.0 journal\nclock 12:00:00\nstrict\nrandom 0.5\nkeys ab\nrandom 0.25\n";
  struct Case {
    const char* name;
    std::string text;
    std::string keys;
    std::size_t values;
    std::size_t keptLength;
    bool keptEndsLine;
  };
  const Case cases[] = {
      {"whole lines", head, "ab", 2, head.size() - 12, true},
      {"a random line cut", head + "random 0.12", "ab", 2, head.size() - 12, true},
      {"an idle directive cut", head + "idle 3", "ab", 2, head.size() - 12, true},
      {"a key directive going on", head + "keys 40", "ab40", 2, head.size() + 7, false},
      {"a key directive cut in an escape", head + "keys 4\\", "ab", 2, head.size() - 12, true},
      {"a key name cut", head + "key Up Do", "ab", 2, head.size() - 12, true},
      {"no key at all", "# haulaby 1.0.0 journal\nclock 12:00:00\nstrict\nrandom 0.5 0.5\n", "", 2, 0, true},
      {"an idle directive last", head + "idle 4\n", "ab<idle>", 2, head.size() + 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto read = readJournal(c.text);
    ASSERT_TRUE(std::holds_alternative<Journal>(read)) << std::get<ScriptError>(read).message;
    const Journal& journal = std::get<Journal>(read);
    EXPECT_EQ(keysOf(journal.script), c.keys);
    EXPECT_EQ(journal.notes.valueLines.size(), c.values);
    EXPECT_EQ(journal.notes.keptLength, c.keptLength);
    EXPECT_EQ(journal.notes.keptEndsLine, c.keptEndsLine);
  }
}

// The notes of the comments: the head's writer (on the first line only), the seedings in order, and
// each screen check on the key directive after it (the directives that type no key do not count).
TEST(ReadJournalNotes, FindsTheWriterSeedsAndChecksOfEachKeyDirective) {
  const std::string text =
      "# haulaby 1.0.0 journal: a game\n"  // 1
      "clock 12:00:00\n"                   // 2
      "# haulaby seed 58\n"                // 3
      "random 0.5 0.25 0.125\n"            // 4
      "# haulaby screen 00000000000000ff\n"  // 5
      "keys \\s\n"                         // 6
      "# haulaby seed -1235\n"             // 7
      "# haulaby 0.9.0 is no head here\n"  // 8
      "keys\n"                             // 9
      "idle 3\n"                           // 10
      "  # haulaby screen 0123456789abcdef\n"  // 11
      "line no\n"                          // 12
      "# haulaby screen 12345\n"           // 13: no check
      "key Up\n"                           // 14
      "random 0.5\n";                      // 15
  const JournalNotes notes = readJournalNotes(text);
  EXPECT_EQ(notes.writer, "haulaby 1.0.0");
  EXPECT_EQ(notes.seeds, (std::vector<std::int16_t>{58, -1235}));
  EXPECT_EQ(notes.directiveLines, (std::vector<int>{6, 12, 14}));
  ASSERT_EQ(notes.checks.size(), 3u);
  EXPECT_EQ(notes.checks[0].line, 5);
  EXPECT_EQ(notes.checks[0].checksum, 0xffu);
  EXPECT_EQ(notes.checks[1].line, 11);
  EXPECT_EQ(notes.checks[1].checksum, 0x0123456789abcdefu);
  EXPECT_EQ(notes.checks[2].line, 0);
  EXPECT_EQ(notes.valueLines, (std::vector<int>{4, 4, 4, 15}));
  EXPECT_EQ(readJournalNotes("clock 12:00:00\n# haulaby 1.0.0 journal\n").writer, "");
}

// The checksum sees every cell's character and colours, the cursor's place and the border.
TEST(ScreenChecksum, ChangesWithAnythingThePlayerSees) {
  const Screen blank;
  const std::uint64_t sum = screenChecksum(blank);
  Screen character = blank;
  character.writeCharacter('x');
  Screen colour = blank;
  colour.setColors(7, 1);
  colour.clear();
  Screen cursor = blank;
  cursor.moveCursor(2, 1);
  Screen border = blank;
  border.setColors(std::nullopt, std::nullopt, 4);
  for (const Screen* changed : {&character, &colour, &cursor, &border}) EXPECT_NE(screenChecksum(*changed), sum);
  EXPECT_EQ(screenNote(blank), "haulaby screen " + [&] {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(sum));
    return std::string(digits);
  }());
}

}  // namespace
}  // namespace haulaby
