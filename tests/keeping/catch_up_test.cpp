#include "keeping/catch_up.hpp"

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "keeping/keeping_fixture.hpp"

#include "console/forced_end.hpp"
#include "console/random_generator.hpp"
#include "flow/play_game.hpp"
#include "keeping/continue_journal.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/where_it_stood.hpp"
#include "replay/run_end.hpp"
#include "replay/transcript.hpp"

namespace haulaby {
namespace {

using test::endOfLine;
using test::journalOf;
using test::read;

Journal readOrFailJournal(const std::string& text) {
  auto read = readJournal(text);
  if (const auto* error = std::get_if<ScriptError>(&read)) {
    ADD_FAILURE() << "line " << error->line << ": " << error->message;
    return {};
  }
  return std::get<Journal>(std::move(read));
}

// The journal cut just after its key directive that holds the script's key number `keys`; empty
// when no directive of the journal ends there.
std::string cutAfterKeys(const std::string& journal, std::size_t keys) {
  const Script script = read(journal);
  const std::vector<std::size_t> through = test::keysThroughEachDirective(script);
  const JournalNotes notes = readJournalNotes(journal);
  for (std::size_t i = 0; i < through.size(); ++i)
    if (through[i] == keys) return journal.substr(0, endOfLine(journal, notes.directiveLines[i]));
  return {};
}

// A transcript without the screens' numbers, which count from the start of a run.
std::string withoutScreenNumbers(const std::string& transcript) {
  std::istringstream in(transcript);
  std::string text;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("=== screen ", 0) == 0) line = "=== screen" + line.substr(line.find(' ', 11));
    text += line + "\n";
  }
  return text;
}

// What a transcript holds after the screen of the script's key directive number `directive` (from
// 1): what follows that directive's keys.
std::string afterDirective(const std::string& transcript, std::size_t directive) {
  const std::string text = withoutScreenNumbers(transcript);
  std::size_t at = 0;
  for (std::size_t directives = 0; directives < directive;) {
    at = text.find("=== screen before ", at) + 1;
    if (text.compare(at + 17, 6, "pause ") != 0) ++directives;
  }
  for (int line = 0; line < 1 + 3 * kRows + 1; ++line) at = text.find('\n', at) + 1;
  return text.substr(at);
}

// What a transcript holds from the game's first read of the keyboard after its key directive number
// `directive`: the screen before the next directive, or at the end, and all that follows.
std::string fromTheNextRead(const std::string& transcript, std::size_t directive) {
  const std::string after = afterDirective(transcript, directive);
  for (std::size_t at = after.find("=== screen "); at != std::string::npos; at = after.find("=== screen ", at + 1)) {
    const bool pause = after.compare(at, 24, "=== screen before pause ") == 0;
    if (!pause) return after.substr(at);
  }
  return {};
}

// Where two texts part, or nothing: the first line that differs, with its number.
std::string firstDifference(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  for (int number = 1;; ++number) {
    std::string lineA, lineE;
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    if (!moreA && !moreE) return {};
    if (moreA != moreE || lineA != lineE)
      return "line " + std::to_string(number) + ": '" + lineA + "' where '" + lineE + "' was expected";
  }
}

// The rest of a script, played live after a journal is caught up: its keys from a given one on, the
// whole run's draws in their order, and a transcript of what the player meets from the hand-over on.
struct LiveRest {
  LiveRest(const Script& script, std::size_t firstKey, const std::vector<float>& draws)
      : transcript(out, transcriptClock), keys(clock, &transcript) {
    for (ScriptedKey& key : test::keysFrom(script, firstKey)) keys.script(std::move(key));
    values.append(draws);
    values.makeStrict();
  }
  Ports ports() { return {display, keys, clock, audio, values, &transcript}; }

  VirtualClock clock;
  ScriptedRandom values;
  std::ostringstream out;
  test::LateClock transcriptClock;
  Transcript transcript;
  VirtualKeys keys;
  test::ShownDisplay display;
  SilentAudio audio;
};

// Catches the journal up and plays the rest live; the live transcript.
std::string goOn(const Journal& journal, LiveRest& live) {
  WhereItStood where;
  const Ports livePorts = live.ports();
  CatchUp catchUp(journal, livePorts, where, [&] { return livePorts; });
  live.transcriptClock.clock = &catchUp.ports().clock;
  try {
    playObservedGame(catchUp.ports(), where);
    live.transcript.end(kFarewell);
  } catch (const ForcedEnd& end) {
    if (catchUp.difference()) ADD_FAILURE() << describeDifference(*catchUp.difference());
    live.transcript.end(end.what());
  }
  return live.out.str();
}

// A journal cut after any answer that ends with Enter goes on to the very transcript of the whole
// script: what the game did after that answer passes unseen, and from its next read of the keyboard
// every screen, tone and pause is the script's, at the same moments of the steady time.
TEST(CatchUp, AJournalCutAfterAnAnswerGoesOnAsTheWholeScriptDid) {
  for (const char* name : {"trip_middle_route", "road_truck_stop_rest", "road_jail_next_trip", "closing_farewell_yes"}) {
    SCOPED_TRACE(name);
    const std::string scriptText = test::scriptText(name);
    const Script script = read(scriptText);
    const std::string journal = journalOf(scriptText).journal;
    const std::vector<float> draws = test::valuesOf(read(journal));
    const std::vector<std::size_t> through = test::keysThroughEachDirective(script);
    int cuts = 0;
    int answers = 0;
    // A dozen cuts a script at most: a long trip is cut after every fifth answer.
    const int lines = static_cast<int>(std::count_if(script.keys.begin(), script.keys.end(), [](const ScriptedKey& key) {
      return key.firstOfDirective && key.directive.rfind("line", 0) == 0;
    }));
    const int step = std::max(1, lines / 12);
    for (std::size_t directive = 0; directive < through.size(); ++directive) {
      const auto first = std::find_if(script.keys.begin(), script.keys.end(), [&, n = std::size_t(0)](const ScriptedKey& key) mutable {
        return key.firstOfDirective && n++ == directive;
      });
      if (first->directive.rfind("line", 0) != 0 || answers++ % step != 0) continue;
      SCOPED_TRACE("cut after " + std::to_string(directive + 1) + " directives, " + first->directive);
      const std::string cut = cutAfterKeys(journal, through[directive]);
      ASSERT_FALSE(cut.empty());
      LiveRest live(script, through[directive], draws);
      EXPECT_EQ(firstDifference(withoutScreenNumbers(goOn(readOrFailJournal(cut), live)),
                                fromTheNextRead(test::expectedTranscript(name), directive + 1)),
                "");
      ++cuts;
    }
    EXPECT_GT(cuts, 2);
  }
}

// Keys that come only once the game waits for them, as a player's do.
class PatientKeys final : public KeySource {
 public:
  explicit PatientKeys(KeySource& keys) : keys_(keys) {}
  std::string pollKey() override {
    if (!waited_) return {};
    waited_ = false;
    return keys_.pollKey();
  }
  void discardTypeAhead() override { keys_.discardTypeAhead(); }
  void waitUntil(double deadline, bool wakeOnKey) override {
    waited_ = wakeOnKey;
    keys_.waitUntil(deadline, wakeOnKey);
  }

 private:
  KeySource& keys_;
  bool waited_ = false;
};

// The console presents the screen reached at its first wait after the hand-over: the question after
// the last answer of the journal, with the cursor of its line input.
TEST(CatchUp, TheFirstWaitAfterTheHandOverShowsThePlayerTheScreenReached) {
  const std::string scriptText = test::scriptText("trip_middle_route");
  const Script script = read(scriptText);
  const std::string whole = journalOf(scriptText).journal;
  // "line retread", the sixth directive, answers which tires; "line 2" (how many) comes next.
  const std::size_t keys = test::keysThroughEachDirective(script)[5];
  struct AtTheNextKey final : ScriptListener {
    test::ShownDisplay display;
    std::string shown;
    CursorShape shape = CursorShape::Hidden;
    void directiveBegins(std::string_view) override {
      if (!shown.empty()) return;
      shown = test::screenText(display.shown);
      shape = display.shape;
    }
    void effectsBegin(const ScriptEffects&) override {}
  } next;
  VirtualClock clock;
  ScriptedRandom values;
  values.append(test::valuesOf(read(whole)));
  VirtualKeys liveKeys(clock, &next);
  for (ScriptedKey& key : test::keysFrom(script, keys)) liveKeys.script(std::move(key));
  PatientKeys patient(liveKeys);
  SilentAudio audio;
  const Ports live{next.display, patient, clock, audio, values, nullptr};
  const Journal journal = readOrFailJournal(cutAfterKeys(whole, keys));
  WhereItStood where;
  CatchUp catchUp(journal, live, where, [&] { return live; });
  playObservedGame(catchUp.ports(), where);
  const std::string expected = afterDirective(test::expectedTranscript("trip_middle_route"), 6);
  std::istringstream rows(expected.substr(expected.find('\n') + 1));
  std::string expectedRows;
  for (int row = 0; row < kRows; ++row) {
    std::string line;
    std::getline(rows, line);
    expectedRows += line.substr(1, line.size() - 2) + "\n";
  }
  EXPECT_NE(expectedRows.find("How many? " + std::string(60, ' ')), std::string::npos);
  EXPECT_EQ(next.shown, expectedRows);
  EXPECT_EQ(next.shape, CursorShape::Normal);
}

std::string twelveLegs() { return test::calmGame(12); }

// The live machine of a game that goes on: the rest of the keys, the game's own generator.
struct LiveGame {
  LiveGame(const Script& script, std::size_t firstKey) : keys(clock) {
    for (ScriptedKey& key : test::keysFrom(script, firstKey)) keys.script(std::move(key));
  }
  Ports ports() { return {display, keys, clock, audio, generator, nullptr}; }
  VirtualClock clock;
  VirtualKeys keys;
  VirtualDisplay display;
  SilentAudio audio;
  RandomGenerator generator;
};

// A journal that goes on is written on where it was cut, and the game that follows is the one that
// would have followed: the journal becomes, byte for byte, the journal of the game never cut. A last
// line that the end of the program cut short is written again.
TEST(CatchUp, AJournalGoesOnAsTheGameWouldHaveAndIsWrittenOnAsItWouldHaveBeen) {
  const Script script = read(twelveLegs());
  const std::string whole = journalOf(twelveLegs()).journal;
  const std::vector<std::size_t> through = test::keysThroughEachDirective(script);
  for (const std::size_t directive : {0, 1, 3, 6, 9}) {
    const std::string cut = cutAfterKeys(whole, through[directive]);
    ASSERT_FALSE(cut.empty());
    // Cut as the journal holds it after its last key, and cut in the middle of the line that follows.
    for (const std::size_t end : {cut.size(), cut.size() + 9}) {
      SCOPED_TRACE("directive " + std::to_string(directive + 1) + ", " + std::to_string(end) + " bytes");
      MemoryJournal journal(whole.substr(0, end));
      LiveGame live(script, through[directive]);
      EXPECT_THROW(continueJournal(journal, readOrFailJournal(journal.text()), live.ports()), ForcedEnd);
      EXPECT_EQ(journal.text(), whole);
    }
  }
}

// A journal without a key starts again from its head, and one that holds a part of an answer goes
// on with the rest of it: the keys and draws of the journal are those of the game never cut.
TEST(CatchUp, AJournalWithoutKeysStartsAgainAndAPartOfAnAnswerIsKept) {
  const Script script = read(twelveLegs());
  const std::string whole = journalOf(twelveLegs()).journal;
  const std::size_t head = whole.find("\n# haulaby seed") + 1;
  // "keys 240" of "keys 240000\r": the cargo, then the load being typed.
  const std::size_t inAnswer = whole.find("240000\\r") + 3;
  for (const std::size_t end : {head, inAnswer}) {
    SCOPED_TRACE(whole.substr(0, end));
    MemoryJournal journal(whole.substr(0, end));
    std::size_t keysRead = 0;
    for (const ScriptedKey& key : read(journal.text()).keys) keysRead += key.idleReads == 0 ? 1 : 0;
    LiveGame live(script, keysRead);
    EXPECT_THROW(continueJournal(journal, readOrFailJournal(journal.text()), live.ports()), ForcedEnd);
    const Script continued = read(journal.text());
    const Script uncut = read(whole);
    EXPECT_EQ(test::valuesOf(continued), test::valuesOf(uncut));
    std::string keysOf[2];
    for (int i = 0; i < 2; ++i)
      for (const ScriptedKey& key : (i == 0 ? continued : uncut).keys) keysOf[i] += key.key;
    EXPECT_EQ(keysOf[0], keysOf[1]);
    EXPECT_EQ(readJournalNotes(journal.text()).seeds, readJournalNotes(whole).seeds);
  }
}

// A journal that does not play the same here is never continued: it says from which key and where
// it differs, the game is never shown, and the journal stays as it was.
TEST(CatchUp, AnEditedJournalIsRefusedWithWhereItDiffers) {
  const std::string whole = journalOf(twelveLegs()).journal;
  const std::size_t firstValue = whole.find("random ") + 7;
  const std::size_t aSpeed = whole.find("keys 55\\r", whole.find("keys 55\\r") + 1);
  const std::size_t nextValue = whole.find(' ', whole.find("random ", aSpeed) + 7) + 1;  // its second value
  struct Case {
    const char* name;
    std::string journal;
    std::string says;
  };
  // The journal with the word at `at` (up to a blank or the line's end) replaced.
  const auto edited = [&](std::size_t at, const std::string& by) {
    std::string text = whole;
    return text.replace(at, text.find_first_of(" \n", at) - at, by);
  };
  const auto lineOf = [](const std::string& text, std::size_t at) {
    return std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  };
  const std::size_t aCheck = whole.find("# haulaby screen ", aSpeed) + 17;
  const Case cases[] = {
      {"a value of the title changed", edited(firstValue, "0.5"),
       "differs before the first key (at the title), line " + lineOf(whole, firstValue) + ": a random draw differs"},
      {"a value of a leg left out",
       std::string(whole).erase(nextValue - 1, whole.find_first_of(" \n", nextValue) - nextValue + 1),
       "differs after key 19 (Monday 10 AM, 2795 miles to go), line " + lineOf(whole, nextValue) +
           ": a random draw differs"},
      // Faster, the leg meets a check of the speed that the journal has no value for.
      {"another speed", edited(aSpeed + 5, "65\\r"),
       "differs after key 19 (Monday 11 AM, 2730 miles to go), line " + lineOf(whole, aSpeed) +
           ": the game draws a value the journal lacks"},
      {"a screen check changed", edited(aCheck, "0123456789abcdef"),
       "differs after key 19 (Monday 11 AM, 2740 miles to go), line " + lineOf(whole, aCheck) +
           ": the screen is not the one the journal saw"},
      {"written by another version", "# haulaby 0.9.0 journal\n" + edited(firstValue, "0.5").substr(whole.find('\n') + 1),
       "differs before the first key (at the title), line " + lineOf(whole, firstValue) +
           ": a random draw differs; haulaby 0.9.0 wrote it"},
  };
  const Script script = read(twelveLegs());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryJournal journal(c.journal);
    LiveGame live(script, 0);
    int presentations = 0;
    struct CountingDisplay final : Display {
      int& count;
      explicit CountingDisplay(int& count) : count(count) {}
      void present(const Screen&, CursorShape) override { ++count; }
    } display(presentations);
    const Ports machine{display, live.keys, live.clock, live.audio, live.generator, nullptr};
    const auto difference = continueJournal(journal, readOrFailJournal(c.journal), machine);
    ASSERT_TRUE(difference.has_value());
    EXPECT_EQ(describeDifference(*difference), c.says);
    EXPECT_EQ(presentations, 0);
    EXPECT_EQ(journal.text(), c.journal);
  }
}

}  // namespace
}  // namespace haulaby
