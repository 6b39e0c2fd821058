/*
 * Checks that padding marks such as $<50> are cut from a terminal string, and that sending one
 * through terminfo leaves no mark in the output.
 */
#include "frontends/terminal/terminfo.hpp"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <string>

namespace haulaby {
namespace {

TEST(Terminfo, DelaysAreLeftOutOfAStringForTheEmergencyRestore) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
      {"\x1b[m\x0f$<2>\x1b[?1l", "\x1b[m\x0f\x1b[?1l"},
      {"$<5.5*/>a$<.5>b$<3/>", "ab"},
      {"$<>$<x>$<5", "$<>$<x>$<5"},  // no delays: kept as they are
      {"$$<2>", "$"},
  };
  for (const auto& [string, expected] : cases) EXPECT_EQ(withoutPadding(string), expected) << string;
}

TEST(Terminfo, AStringIsSentPaddedAsTheTerminalsDescriptionSays) {
  int fds[2];
  // Non-blocking, so if nothing was sent the read returns -1 at once instead of hanging, and the
  // text compares as empty.
  ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
  int status = 0;
  ASSERT_EQ(setupterm("vt100", fds[1], &status), OK);
  putTerminfo(fds[1], "\x1b[H\x1b[J$<50>");  // a vt100 asks for no padding when it has XON/XOFF
  // Frees the terminal entry setupterm made, once the string has been sent.
  del_curterm(cur_term);
  char bytes[64] = {};
  const ssize_t got = read(fds[0], bytes, sizeof bytes);
  EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<std::size_t>(got) : 0), "\x1b[H\x1b[J");
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace haulaby
