/*
 * Checks that a log object takes over file descriptor 2 until it is restored, and that the log's
 * default path follows the environment. The fixture first points descriptor 2 at a plain file, so
 * a test learns where bytes went by reading that file and the log. Descriptor 2 and the
 * environment belong to the whole process, so each test puts back what it changed.
 */
#include "frontends/terminal/standard_error_log.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace haulaby {
namespace {

class StandardErrorLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array.
    char folder[] = "/tmp/haulaby-stderr-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    // Standard error stands for the terminal here: a file whose content shows what reached it.
    terminal_ = folder_ + "/terminal";
    const int fd = open(terminal_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // Keeps the original open under another number: dup2 closes what descriptor 2 held, and
    // TearDown needs it back.
    saved_ = dup(STDERR_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  void TearDown() override {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::system(("rm -rf " + folder_).c_str());
  }
  static std::string contentOf(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Uses write() on the descriptor, with no stream buffer between, so the bytes are in the file
  // when contentOf reads it.
  static void writeToStandardError(const std::string& text) {
    ASSERT_EQ(write(STDERR_FILENO, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  std::string folder_;
  std::string terminal_;
  // Stays -1 if SetUp stops early; TearDown still runs then, and its dup2 fails without touching
  // descriptor 2.
  int saved_ = -1;
};

TEST_F(StandardErrorLogTest, WhatAnyThreadWritesGoesToTheLogUntilRestored) {
  const std::string path = folder_ + "/state/haulaby/stderr.log";  // its folders are made
  StandardErrorLog log(path);
  EXPECT_EQ(log.path(), path);
  // Joined before restore(), so the write is sure to happen while the log holds descriptor 2.
  std::thread([] { writeToStandardError("ALSA lib: underrun\n"); }).join();
  log.restore();
  writeToStandardError("haulaby: the end\n");
  log.restore();  // again: nothing more
  EXPECT_EQ(contentOf(path), "ALSA lib: underrun\n");
  EXPECT_EQ(contentOf(terminal_), "haulaby: the end\n");
  struct stat file {};
  ASSERT_EQ(stat(path.c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
}

TEST_F(StandardErrorLogTest, WhereTheLogCannotBeWrittenNothingReachesTheTerminal) {
  const std::string link = folder_ + "/stderr.log";
  // The link leads to the terminal's own file, so a log that followed it would make "lost" show up
  // in the final check.
  ASSERT_EQ(symlink(terminal_.c_str(), link.c_str()), 0);  // never written through a link
  const std::string fifo = folder_ + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // nor into a pipe, which could hold the game
  std::ofstream(folder_ + "/file") << "";  // a folder that cannot be made
  for (const std::string& path : {std::string(), link, fifo, folder_ + "/file/stderr.log"}) {
    StandardErrorLog log(path);
    EXPECT_EQ(log.path(), "") << path;
    writeToStandardError("lost\n");
  }
  EXPECT_EQ(contentOf(terminal_), "");
}

TEST(StandardErrorLogPath, IsInTheUsersStateFolder) {
  const struct Case {
    const char* state;
    const char* home;
    std::string expected;
  } cases[] = {
      {"/x/state", "/home/p", "/x/state/haulaby/stderr.log"},
      {nullptr, "/home/p", "/home/p/.local/state/haulaby/stderr.log"},
      {"relative/state", "/home/p", "/home/p/.local/state/haulaby/stderr.log"},  // not absolute: not used
      {nullptr, nullptr, ""},
      {"", "home", ""},
  };
  // Null removes the variable, which is a different case from setting it to an empty string.
  const auto set = [](const char* variable, const char* value) {
    value != nullptr ? setenv(variable, value, 1) : unsetenv(variable);
  };
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  // Copied because setenv may invalidate what getenv returned; afterwards the old pointers are
  // only compared with null, to tell unset from empty.
  const std::string savedState = state != nullptr ? state : "";
  const std::string savedHome = home != nullptr ? home : "";
  for (const Case& c : cases) {
    set("XDG_STATE_HOME", c.state);
    set("HOME", c.home);
    EXPECT_EQ(standardErrorLogPath(), c.expected) << (c.state ? c.state : "-") << " " << (c.home ? c.home : "-");
  }
  set("XDG_STATE_HOME", state != nullptr ? savedState.c_str() : nullptr);
  set("HOME", home != nullptr ? savedHome.c_str() : nullptr);
}

}  // namespace
}  // namespace haulaby
