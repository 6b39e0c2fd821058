/*
 * Checks the page that offers games cut short: what it draws, in which colours, and which answer
 * each key gives. A scripted key source feeds offerKeptGames one key for each wait, while a
 * display keeps the last screen presented so that its rows and cells can be compared. The page
 * either returns an answer or runs the source out of keys, which throws ForcedEnd and leaves the
 * last page drawn there to inspect. The three sample games below serve all the tests.
 */
#include "keeping/offer_page.hpp"

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "keeping/keeping_fixture.hpp"

#include "console/forced_end.hpp"
#include "console/keys.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

// Keys that come one at a time, each once the page has waited for it; it counts the waits and
// fails the test on one that could spin (with a deadline, or not woken by a key).
class OneKeyAWait final : public KeySource {
 public:
  explicit OneKeyAWait(std::vector<std::string> keys) : keys_(keys.begin(), keys.end()) {}
  // An empty string means that no key is there. Each wait releases one key, so a page that polls
  // twice after one wait gets nothing the second time.
  std::string pollKey() override {
    if (!ready_) return {};
    ready_ = false;
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void discardTypeAhead() override { ++discards; }
  // A page that asks for another key after its last one ends here with ForcedEnd instead of
  // hanging the test. The wait is counted before the throw.
  void waitUntil(double deadline, bool wakeOnKey) override {
    EXPECT_TRUE(std::isinf(deadline) && wakeOnKey);
    ++waits;
    if (keys_.empty()) throw ForcedEnd("out of keys");
    ready_ = true;
  }
  int waits = 0;
  int discards = 0;

 private:
  std::deque<std::string> keys_;
  bool ready_ = false;
};

// The last field says whether the game can go on; it decides if C is an answer for it.
const OfferedGame kOnTheRoad{"Cut short on 14 November 2023 at 22:13", "Where it stood: Monday 10 AM, 2795 miles to go", true};
const OfferedGame kAtTheTitle{"Cut short on 13 November 2023 at 08:01", "Where it stood: at the title", true};
const OfferedGame kDiffers{"Cut short on 1 November 2023 at 19:30",
                           "Cannot go on here: differs after key 19 (Monday 10 AM, 2795 miles to go), line 35: a random draw differs",
                           false};

// C answers at once, so the display still holds the page when the call returns. Rows and columns
// count from 1: seven spaces put the first letter of the game's text and the key letter C in
// column 8, and the word Continue in column 10. The key letter must stand out from its label, and
// the border must match the page's background.
TEST(OfferPage, ShowsTheGameCutShortAndTheKeysThatAnswer) {
  test::ShownDisplay display;
  OneKeyAWait keys({"c"});
  offerKeptGames(display, keys, {kOnTheRoad});
  EXPECT_EQ(test::trimmedRows(display.shown, 1, 25),
            "\n"
            "                           A game that was cut short\n"
            "         Haulaby keeps every game as it is played, and goes on with it.\n"
            "\n"
            "       Cut short on 14 November 2023 at 22:13\n"
            "       Where it stood: Monday 10 AM, 2795 miles to go\n"
            "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
            "       C Continue    N New game    Esc Quit\n");
  EXPECT_EQ(display.shown.cell(5, 8).foreground, 15);
  EXPECT_EQ(display.shown.cell(24, 8).foreground, 14);
  EXPECT_EQ(display.shown.cell(24, 10).foreground, 7);
  EXPECT_EQ(display.shown.cell(1, 1).background, 1);
  EXPECT_EQ(display.shown.borderColor(), 1);
  EXPECT_EQ(display.shape, CursorShape::Hidden);
}

// The key 3 moves the marker to the third game and gives no answer, so the next wait throws and
// the redrawn page is what gets checked. The long reason must wrap between words: its first row
// ends exactly in column 80. With a game chosen that cannot go on, the C on row 24 has colour 8
// instead of 14.
TEST(OfferPage, ListsSeveralGamesToChooseFromAndSaysWhichCannotGoOn) {
  test::ShownDisplay display;
  OneKeyAWait keys({"3"});
  EXPECT_THROW(offerKeptGames(display, keys, {kOnTheRoad, kAtTheTitle, kDiffers}), ForcedEnd);
  EXPECT_EQ(test::trimmedRows(display.shown, 2, 13),
            "                           Games that were cut short\n"
            "         Haulaby keeps every game as it is played, and goes on with it.\n"
            "\n"
            "    1  Cut short on 14 November 2023 at 22:13\n"
            "       Where it stood: Monday 10 AM, 2795 miles to go\n"
            "\n"
            "    2  Cut short on 13 November 2023 at 08:01\n"
            "       Where it stood: at the title\n"
            "\n"
            "  \u25ba 3  Cut short on 1 November 2023 at 19:30\n"
            "       Cannot go on here: differs after key 19 (Monday 10 AM, 2795 miles to go),\n"
            "       line 35: a random draw differs");
  EXPECT_EQ(test::trimmedRow(display.shown, 22), "              Nothing of this game is lost by starting a new one.");
  EXPECT_EQ(test::trimmedRow(display.shown, 24), "       C Continue    N New game    Esc Quit    1-3 Choose a game");
  EXPECT_EQ(display.shown.cell(12, 8).foreground, 12);
  EXPECT_EQ(display.shown.cell(24, 8).foreground, 8);
}

// C continues the chosen game when it can go on, N and Esc answer at once, a digit chooses; other
// keys change nothing. Keys typed before the page showed are dropped, and every key is waited for.
TEST(OfferPage, AnswersWithTheKeysItNames) {
  struct Case {
    std::vector<OfferedGame> games;
    std::vector<std::string> keys;
    OfferAnswer answer;
    std::size_t game;
  };
  // With two games, 3 and 0 name no game and leave the first chosen, so C gives index 0; 2 then C
  // gives index 1. For a game that differs, C is passed over and the page waits for the next key.
  const Case cases[] = {
      {{kOnTheRoad}, {"c"}, OfferAnswer::Continue, 0},
      {{kOnTheRoad}, {"x", keys::Enter, "C"}, OfferAnswer::Continue, 0},
      {{kOnTheRoad}, {"1", "n"}, OfferAnswer::NewGame, 0},
      {{kOnTheRoad}, {keys::Escape}, OfferAnswer::Quit, 0},
      {{kOnTheRoad, kAtTheTitle}, {"2", "c"}, OfferAnswer::Continue, 1},
      {{kOnTheRoad, kAtTheTitle}, {"3", "0", "c"}, OfferAnswer::Continue, 0},
      {{kOnTheRoad, kDiffers}, {"2", "c", "N"}, OfferAnswer::NewGame, 0},
      {{kDiffers}, {"c", keys::Escape}, OfferAnswer::Quit, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    VirtualDisplay display;
    OneKeyAWait keys(c.keys);
    const OfferChoice choice = offerKeptGames(display, keys, c.games);
    EXPECT_EQ(choice.answer, c.answer);
    // The index has a meaning only when a game is continued; the zeros in the other cases are not
    // compared.
    if (c.answer == OfferAnswer::Continue) {
      EXPECT_EQ(choice.game, c.game);
    }
    // As many waits as keys means that the page took each key and returned on the last one without
    // asking for more.
    EXPECT_EQ(keys.waits, static_cast<int>(c.keys.size()));
    EXPECT_EQ(keys.discards, 1);
  }
}

}  // namespace
}  // namespace haulaby
