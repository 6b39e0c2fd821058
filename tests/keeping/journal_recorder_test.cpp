#include "keeping/journal_recorder.hpp"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "keeping/keeping_fixture.hpp"

#include "flow/play_game.hpp"
#include "keeping/journal_notes.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/memory_journal.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby {
namespace {

using test::read;

std::size_t keysIn(const std::string& script) {
  std::size_t keys = 0;
  for (const ScriptedKey& key : read(script).keys) keys += key.idleReads == 0 ? 1 : 0;
  return keys;
}

// Looks at the journal each time the game gets a key from the recorder.
struct Probed {
  std::size_t read = 0;
  int notDurable = 0;
  int notWritten = 0;
};
class KeyProbe final : public KeySource {
 public:
  KeyProbe(KeySource& keys, MemoryJournal& journal, Probed& probed) : keys_(keys), journal_(journal), probed_(probed) {}
  std::string pollKey() override {
    std::string key = keys_.pollKey();
    if (key.empty()) return key;
    ++probed_.read;
    if (journal_.durableText() != journal_.text()) ++probed_.notDurable;
    if (keysIn(journal_.durableText()) != probed_.read) ++probed_.notWritten;
    return key;
  }
  void discardTypeAhead() override { keys_.discardTypeAhead(); }
  void waitUntil(double deadline, bool wakeOnKey) override { keys_.waitUntil(deadline, wakeOnKey); }

 private:
  KeySource& keys_;
  MemoryJournal& journal_;
  Probed& probed_;
};

// Each key is in the journal, and durable there, before the game has it.
TEST(JournalRecorder, EachKeyIsDurableBeforeTheGameActsOnIt) {
  MemoryJournal journal;
  std::ostringstream transcript;
  Probed probed;
  playScript(read(test::scriptText("road_police_fine")), transcript, [&](const Ports& ports) {
    JournalRecorder recorder(journal, ports, journalHead());
    const Ports recorded = recorder.ports();
    KeyProbe probe(recorded.keys, journal, probed);
    playGame({recorded.display, probe, recorded.clock, recorded.audio, recorded.random, recorded.events});
  });
  EXPECT_GT(probed.read, 20u);
  EXPECT_EQ(probed.notDurable, 0);
  EXPECT_EQ(probed.notWritten, 0);
}

// The journal says who wrote it, each seeding, and the screen before each key directive; the game
// played on the recorder's ports is the game of the script, transcript for transcript.
TEST(JournalRecorder, WritesTheHeadTheSeedsAndAScreenCheckBeforeEachKeyDirective) {
  const test::Journaled journaled = test::journalOf(test::scriptText("opening_title_tune_1"));
  EXPECT_EQ(journaled.journal.substr(0, journaled.journal.find('\n')), "# " + journalHead());
  EXPECT_EQ(journaled.transcript, test::expectedTranscript("opening_title_tune_1"));
  const JournalNotes notes = readJournalNotes(journaled.journal);
  EXPECT_EQ(notes.writer, journalWriter());
  // The wall clock at 10:59:58 seeds 0 + 58; the number 1235 on the title seeds at the space bar.
  EXPECT_EQ(notes.seeds, (std::vector<std::int16_t>{58, 1235}));
  ASSERT_FALSE(notes.checks.empty());
  for (const JournalNotes::Check& check : notes.checks) EXPECT_GT(check.line, 0);
}

// A journal that cannot be written says so once, at once, and the game goes on as it would have.
TEST(JournalRecorder, AJournalThatFailsSaysSoOnceAndTheGameGoesOn) {
  int savings = 0;
  MemoryJournal journal({}, [&](std::string_view) -> std::optional<std::string> {
    if (++savings < 3) return std::nullopt;
    return "the storage is full";
  });
  std::vector<std::string> told;
  std::ostringstream transcript;
  playScript(read(test::scriptText("road_police_fine")), transcript, [&](const Ports& ports) {
    JournalRecorder recorder(journal, ports, journalHead(), [&](const std::string& why) { told.push_back(why); });
    playGame(recorder.ports());
  });
  EXPECT_EQ(told, std::vector<std::string>{"the storage is full"});
  EXPECT_EQ(transcript.str(), test::expectedTranscript("road_police_fine"));
  // The third key was written when its saving failed; nothing came after it.
  EXPECT_EQ(keysIn(journal.durableText()), 2u);
  EXPECT_EQ(keysIn(journal.text()), 3u);
}

}  // namespace
}  // namespace haulaby
