#include "keeping/kept_game.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "keeping/keeping_fixture.hpp"
#include "keeping/temp_folder.hpp"
#include "support/test_machine.hpp"

#include "keeping/file_journal_store.hpp"
#include "keeping/journal_file.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby {
namespace {

using test::calmGame;
using test::filesIn;
using test::read;
using test::storeIn;

// The second row of every screen the player was shown, and the run's transcript and result.
struct Played {
  std::vector<std::string> shown;
  std::string transcript;
  std::optional<KeptGameResult> result;
};

Played runKept(const std::string& script, JournalStore* store, const KeepingOptions& options = {}) {
  struct Seen final : Display {
    explicit Seen(Played& run) : run(run) {}
    void present(const Screen& screen, CursorShape) override { run.shown.push_back(test::trimmedRow(screen, 2)); }
    Played& run;
  };
  Played run;
  Seen seen(run);
  std::ostringstream transcript;
  playScript(read(script), transcript, [&](const Ports& ports) {
    run.result = playKeptGame({seen, ports.keys, ports.clock, ports.audio, ports.random, ports.events}, store, options);
  });
  run.transcript = transcript.str();
  return run;
}

// The second row of the offer page of one game.
const std::string kOfferHeading = "                           A game that was cut short";

// The journal with its first random value changed: a journal that does not play the same.
std::string withTheFirstValueChanged(std::string journal) {
  return journal.replace(journal.find("random ") + 7, 11, "0.5");
}

// The games cut short set aside hold just this one, and the journal is a new game's of one leg.
void expectSetAsideForANewGame(const test::TempFolder& temp, const std::string& setAside) {
  const std::vector<std::string> names = filesIn(temp / "haulaby/cut-short");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(test::fileText(temp / ("haulaby/cut-short/" + names[0])), setAside);
  EXPECT_EQ(test::fileText(temp / "haulaby/journal.txt"), test::journalOf(calmGame(1)).journal);
}

// Kept or not, the game is the same; while it runs it has a journal, which its farewell removes.
TEST(PlayKeptGame, ANewGameIsTheGameAndItsFarewellRemovesItsJournal) {
  test::TempFolder temp;
  auto store = storeIn(temp.path());
  const Played run = runKept(test::scriptText("closing_farewell_no"), store.get());
  EXPECT_EQ(run.transcript, test::expectedTranscript("closing_farewell_no"));
  ASSERT_TRUE(run.result.has_value());
  EXPECT_EQ(run.result->end, KeptGameEnd::Farewell);
  EXPECT_TRUE(run.result->notices.empty());
  EXPECT_EQ(filesIn(temp / "haulaby"), std::vector<std::string>{});
}

// A game cut short stays; the next start offers it, and C goes on with it: the journal comes out as
// that of the game never cut.
TEST(PlayKeptGame, AGameCutShortIsOfferedAndGoesOn) {
  test::TempFolder temp;
  auto store = storeIn(temp.path());
  EXPECT_FALSE(runKept(calmGame(2), store.get()).result.has_value());  // out of keys: cut short
  ASSERT_EQ(filesIn(temp / "haulaby"), std::vector<std::string>{"journal.txt"});
  EXPECT_EQ(test::fileText(temp / "haulaby/journal.txt"), test::journalOf(calmGame(2)).journal);

  std::string rest = "keys c\n";
  const std::string whole = calmGame(5);
  rest += whole.substr(calmGame(2).size());
  const Played run = runKept(rest, store.get());
  ASSERT_FALSE(run.shown.empty());
  EXPECT_EQ(run.shown[0], kOfferHeading);
  // Then the dashboard where the game was cut short.
  ASSERT_GT(run.shown.size(), 1u);
  EXPECT_EQ(run.shown[1].rfind("Approximate fuel:", 0), 0u) << run.shown[1];
  EXPECT_EQ(test::fileText(temp / "haulaby/journal.txt"), test::journalOf(whole).journal);
}

// N sets the games cut short aside and starts a new game; Esc quits and leaves them.
TEST(PlayKeptGame, NewGameSetsTheGamesAsideAndEscQuits) {
  test::TempFolder temp;
  auto store = storeIn(temp.path());
  runKept(calmGame(2), store.get());
  const std::string cut = test::fileText(temp / "haulaby/journal.txt");

  const Played quit = runKept("key Esc\n", store.get());
  ASSERT_TRUE(quit.result.has_value());
  EXPECT_EQ(quit.result->end, KeptGameEnd::Quit);
  EXPECT_EQ(filesIn(temp / "haulaby"), std::vector<std::string>{"journal.txt"});

  runKept("keys n\n" + calmGame(1), store.get());
  EXPECT_EQ(filesIn(temp / "haulaby"), (std::vector<std::string>{"cut-short", "journal.txt"}));
  expectSetAsideForANewGame(temp, cut);
}

// A journal that does not play the same here is never continued: the page says where it differs, C
// does nothing, and a new game leaves it whole among the games cut short.
TEST(PlayKeptGame, AJournalThatDiffersIsNeverContinued) {
  test::TempFolder temp;
  auto store = storeIn(temp.path());
  runKept(calmGame(2), store.get());
  const std::string edited = withTheFirstValueChanged(test::fileText(temp / "haulaby/journal.txt"));
  std::ofstream(temp / "haulaby/journal.txt", std::ios::trunc) << edited;

  const Played run = runKept("keys c\nkeys n\n" + calmGame(1), store.get());
  ASSERT_FALSE(run.shown.empty());
  EXPECT_EQ(run.shown[0], kOfferHeading);
  expectSetAsideForANewGame(temp, edited);
}

// --continue FILE goes on at once, without the offer, and writes on into the file; a file that does
// not play the same is offered as it is, with a new game.
TEST(PlayKeptGame, ContinuesAFileWithoutAskingUnlessItDiffers) {
  test::TempFolder temp;
  auto store = storeIn(temp / "state");
  std::ofstream(temp / "game.txt") << test::journalOf(calmGame(2)).journal;
  {
    auto opening = openFileToContinue(temp / "game.txt");
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<JournalFile>>(opening));
    KeepingOptions options;
    options.continuing = std::get<std::unique_ptr<JournalFile>>(opening).get();
    const Played run = runKept(calmGame(4).substr(calmGame(2).size()), store.get(), options);
    ASSERT_FALSE(run.shown.empty());
    EXPECT_NE(run.shown[0], kOfferHeading);
  }
  EXPECT_EQ(test::fileText(temp / "game.txt"), test::journalOf(calmGame(4)).journal);
  EXPECT_EQ(filesIn(temp / "state/haulaby"), std::vector<std::string>{});

  const std::string edited = withTheFirstValueChanged(test::fileText(temp / "game.txt"));
  std::ofstream(temp / "game.txt", std::ios::trunc) << edited;
  auto opening = openFileToContinue(temp / "game.txt");
  KeepingOptions options;
  options.continuing = std::get<std::unique_ptr<JournalFile>>(opening).get();
  const Played run = runKept("keys n\n" + calmGame(1), store.get(), options);
  ASSERT_FALSE(run.shown.empty());
  EXPECT_EQ(run.shown[0], kOfferHeading);
  EXPECT_EQ(test::fileText(temp / "game.txt"), edited);
  EXPECT_EQ(filesIn(temp / "state/haulaby"), std::vector<std::string>{"journal.txt"});
}

// Without a store nothing is written and nothing is offered.
TEST(PlayKeptGame, WithoutAStoreTheGameIsPlayedAsItIs) {
  const Played run = runKept(test::scriptText("closing_farewell_no"), nullptr);
  EXPECT_EQ(run.transcript, test::expectedTranscript("closing_farewell_no"));
  ASSERT_TRUE(run.result.has_value());
  EXPECT_EQ(run.result->end, KeptGameEnd::Farewell);
}

}  // namespace
}  // namespace haulaby
