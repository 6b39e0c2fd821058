#include "keeping/file_journal_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "keeping/journal_file.hpp"
#include "keeping/keeping_fixture.hpp"
#include "keeping/temp_folder.hpp"

namespace haulaby {
namespace {

using test::filesIn;
using test::storeIn;
using test::TempFolder;

mode_t modeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

std::unique_ptr<HeldJournal> held(HeldJournalOpening opening) {
  if (const auto* failure = std::get_if<std::string>(&opening)) {
    ADD_FAILURE() << *failure;
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<HeldJournal>>(opening));
}

std::vector<std::string> namesOf(const std::vector<KeptJournal>& journals) {
  std::vector<std::string> names;
  for (const KeptJournal& journal : journals) names.push_back(journal.name);
  return names;
}

TEST(StateFolder, IsTheXdgStateFolderOrTheOneInHome) {
  TempFolder temp;
  struct Case {
    const char* name;
    std::string xdgStateHome;
    std::string home;
    std::string path;  // empty: none
  };
  const Case cases[] = {
      {"XDG_STATE_HOME", temp / "state", temp / "home", temp / "state/haulaby"},
      {"HOME without XDG_STATE_HOME", "", temp / "home", temp / "home/.local/state/haulaby"},
      {"a relative XDG_STATE_HOME is ignored", "relative/state", temp / "home", temp / "home/.local/state/haulaby"},
      {"neither", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OwnFolderOpening opening =
        openStateFolder(c.xdgStateHome.empty() ? nullptr : c.xdgStateHome.c_str(), c.home.empty() ? nullptr : c.home.c_str());
    if (c.path.empty()) {
      ASSERT_TRUE(std::holds_alternative<std::string>(opening));
      EXPECT_EQ(std::get<std::string>(opening), "neither XDG_STATE_HOME nor HOME names a folder to keep games in");
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<OwnFolder>(opening)) << std::get<std::string>(opening);
    EXPECT_EQ(std::get<OwnFolder>(opening).path, c.path);
    EXPECT_TRUE(std::filesystem::is_directory(c.path));
  }
}

// The folders and journals are the player's alone whatever the umask, an existing folder of theirs
// is made private, and the folders made on the way are private too.
TEST(FileJournalStore, FoldersAndJournalsAreThePlayersAlone) {
  for (const mode_t mask : {0000, 0077, 0277}) {
    SCOPED_TRACE(mask);
    TempFolder temp;
    ::mkdir((temp / "state").c_str(), 0755);
    ::mkdir((temp / "state/haulaby").c_str(), 0755);
    const mode_t old = ::umask(mask);
    auto store = storeIn(temp / "state");
    auto journal = held(store->startNew());
    auto fresh = storeIn(temp / "fresh/state");
    ::umask(old);
    EXPECT_EQ(modeOf(temp / "state/haulaby"), 0700u);
    EXPECT_EQ(modeOf(temp / "state/haulaby/journal.txt"), 0600u);
    EXPECT_EQ(modeOf(temp / "fresh"), 0700u);
    EXPECT_EQ(modeOf(temp / "fresh/state/haulaby"), 0700u);
  }
}

// A running game holds its journal: a second game takes the next free name, and only what no game
// holds is listed and can be taken.
TEST(FileJournalStore, TwoGamesNeverHoldOneJournalAndOnlyWhatNoneHoldsIsKept) {
  TempFolder temp;
  auto store = storeIn(temp.path());
  auto first = held(store->startNew());
  auto second = held(store->startNew());
  first->write("first\n");
  second->write("second\n");
  EXPECT_EQ(first->name(), temp / "haulaby/journal.txt");
  EXPECT_EQ(second->name(), temp / "haulaby/journal-2.txt");
  EXPECT_TRUE(store->kept().empty());
  EXPECT_TRUE(std::holds_alternative<std::string>(store->take("journal.txt")));

  first.reset();  // that game ended without the farewell
  const std::vector<KeptJournal> kept = store->kept();
  ASSERT_EQ(namesOf(kept), std::vector<std::string>{"journal.txt"});
  EXPECT_EQ(kept[0].text, "first\n");
  auto again = held(store->take("journal.txt"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->text(), "first\n");
  EXPECT_TRUE(std::holds_alternative<std::string>(store->take("journal.txt")));
  EXPECT_TRUE(store->kept().empty());
  // Names that are no journal of the store are never taken.
  EXPECT_TRUE(std::holds_alternative<std::string>(store->take("../journal.txt")));
}

TEST(FileJournalStore, TheFarewellRemovesTheJournal) {
  TempFolder temp;
  auto store = storeIn(temp.path());
  auto journal = held(store->startNew());
  journal->write("a game\n");
  journal->remove();
  journal.reset();
  EXPECT_EQ(filesIn(temp / "haulaby"), std::vector<std::string>{});
  EXPECT_TRUE(store->kept().empty());
}

// Set aside, a journal goes to the cut-short folder, which keeps the last ten; one that a game holds
// meanwhile stays where it is.
TEST(FileJournalStore, GamesSetAsideKeepTheLastTen) {
  TempFolder temp;
  auto store = storeIn(temp.path());
  for (int game = 0; game < 12; ++game) {
    auto journal = held(store->startNew());
    journal->write("game " + std::to_string(game) + "\n");
    journal.reset();
    // Each a day older than the last, so that their names and their age differ.
    const timespec times[2] = {{0, UTIME_OMIT}, {1700000000 - game * 86400, 0}};
    ::utimensat(AT_FDCWD, (temp / "haulaby/journal.txt").c_str(), times, 0);
    EXPECT_EQ(store->setAside("journal.txt"), "");
  }
  const std::vector<std::string> cutShort = filesIn(temp / "haulaby/cut-short");
  ASSERT_EQ(cutShort.size(), kGamesCutShortKept);
  // The two oldest games went.
  std::vector<std::string> texts;
  for (const std::string& name : cutShort) texts.push_back(test::fileText(temp / ("haulaby/cut-short/" + name)));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "game 10\n") + std::count(texts.begin(), texts.end(), "game 11\n"), 0);
  EXPECT_EQ(modeOf(temp / "haulaby/cut-short"), 0700u);

  auto running = held(store->startNew());
  EXPECT_EQ(store->setAside("journal.txt"), "");
  EXPECT_EQ(filesIn(temp / "haulaby"), (std::vector<std::string>{"cut-short", "journal.txt"}));
}

// A link in the folder is never followed: it is no journal to list, take, set aside or write.
TEST(FileJournalStore, ALinkedJournalIsRefused) {
  TempFolder temp;
  auto store = storeIn(temp.path());
  std::ofstream(temp / "elsewhere.txt") << "not a journal\n";
  ASSERT_EQ(::symlink((temp / "elsewhere.txt").c_str(), (temp / "haulaby/journal.txt").c_str()), 0);
  EXPECT_TRUE(store->kept().empty());
  EXPECT_TRUE(std::holds_alternative<std::string>(store->take("journal.txt")));
  EXPECT_EQ(store->setAside("journal.txt"), "");
  auto journal = held(store->startNew());
  journal->write("a game\n");
  EXPECT_EQ(journal->name(), temp / "haulaby/journal-2.txt");
  EXPECT_EQ(test::fileText(temp / "elsewhere.txt"), "not a journal\n");
}

// The haulaby folder may be a link the player made; one that another user made is refused.
TEST(StateFolder, FollowsOnlyTheLinksThePlayerMade) {
  TempFolder temp;
  ::mkdir((temp / "target").c_str(), 0700);
  ::mkdir((temp / "state").c_str(), 0700);
  ASSERT_EQ(::symlink((temp / "target").c_str(), (temp / "state/haulaby").c_str()), 0);
  EXPECT_TRUE(std::holds_alternative<OwnFolder>(openStateFolder((temp / "state").c_str(), nullptr)));
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  ASSERT_EQ(::lchown((temp / "state/haulaby").c_str(), 12345, 12345), 0);
  const OwnFolderOpening opening = openStateFolder((temp / "state").c_str(), nullptr);
  ASSERT_TRUE(std::holds_alternative<std::string>(opening));
  EXPECT_EQ(std::get<std::string>(opening), "'" + (temp / "state/haulaby") + "' is a link that another user made");
}

// A failed write is a value, said in one line; nothing after it is written, and the game goes on.
TEST(JournalFile, AFailedWriteStopsTheWritingAndSaysWhy) {
  UniqueFd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  if (!full) GTEST_SKIP() << "no /dev/full";
  JournalFile journal(std::move(full), UniqueFd(), "", "/dev/full");
  journal.write("a key\n");
  journal.makeDurable();
  EXPECT_EQ(journal.failure(), "cannot write '/dev/full': No space left on device");
  journal.write("more\n");
  EXPECT_EQ(journal.failure(), "cannot write '/dev/full': No space left on device");
}

// The file of --record: what could block the game is refused before it starts, and what the file
// held goes only with the first line the game writes.
TEST(RecordFile, IsRefusedWhenItCouldBlockAndEmptiedOnlyOnceWritten) {
  TempFolder temp;
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
  const JournalFileOpening fifo = openRecordFile(temp / "fifo");
  ASSERT_TRUE(std::holds_alternative<std::string>(fifo));
  EXPECT_EQ(std::get<std::string>(fifo), "'" + (temp / "fifo") + "' is no regular file");

  std::ofstream(temp / "old.txt") << "an old game\n";
  JournalFileOpening opening = openRecordFile(temp / "old.txt");
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<JournalFile>>(opening));
  JournalFile& file = *std::get<std::unique_ptr<JournalFile>>(opening);
  EXPECT_EQ(test::fileText(temp / "old.txt"), "an old game\n");
  const JournalFileOpening second = openRecordFile(temp / "old.txt");
  ASSERT_TRUE(std::holds_alternative<std::string>(second));
  EXPECT_EQ(std::get<std::string>(second), "'" + (temp / "old.txt") + "' is being written by another game");
  file.write("# a new game\n");
  EXPECT_EQ(test::fileText(temp / "old.txt"), "# a new game\n");

  EXPECT_TRUE(std::holds_alternative<std::string>(openFileToContinue(temp / "missing.txt")));
  EXPECT_TRUE(std::holds_alternative<std::string>(openFileToContinue(temp / "old.txt")));
}

}  // namespace
}  // namespace haulaby
