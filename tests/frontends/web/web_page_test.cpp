// The page's logic over a fake browser: how long it sleeps and what wakes it, what it puts on the
// canvas, and what becomes of the page's key events.
#include "frontends/web/web_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/forced_end.hpp"
#include "console/keys.hpp"
#include "console/screen.hpp"
#include "console/waiter.hpp"
#include "frontends/web/key_modifiers.hpp"
#include "pc/blink_timing.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::kCtrl;
using test::kNone;

// The browser: a sleep moves the clock on to its end, unless a key event planned for a time within it
// comes first; the event goes to the page, and it ends the sleep when the page's answer says so.
class FakeBrowser final : public PageHost {
 public:
  struct Event {
    double at;
    BrowserKey key;
  };
  struct Frame {
    pc::Rect changed;
    pc::Rgba border;
  };

  explicit FakeBrowser(VirtualClock& clock) : clock_(clock) {}
  void attach(WebPage& page) { page_ = &page; }
  void plan(double at, BrowserKey key) { events_.push_back({at, key}); }

  void showFrame(const std::uint8_t*, pc::Rect changed, pc::Rgba border) override { frames.push_back({changed, border}); }

  void sleep(double seconds) override {
    sleeps.push_back(seconds);
    const double end = clock_.now() + seconds;
    while (!events_.empty() && events_.front().at <= end) {
      const Event event = events_.front();
      events_.erase(events_.begin());
      clock_.advanceTo(event.at);
      answers.push_back(page_->keyDown(event.key));
      if (answers.back().resume) return;
    }
    if (std::isinf(end)) throw std::logic_error("the page slept for ever");
    clock_.advanceTo(end);
  }

  void hold(PageNotice notice) override {
    notices.push_back(notice);
    // Keys pressed while the notice is up, then the key or click that ends it.
    for (const Event& event : events_) answers.push_back(page_->keyDown(event.key));
    events_.clear();
  }

  std::vector<double> sleeps;
  std::vector<Frame> frames;
  std::vector<WebPage::KeyAnswer> answers;
  std::vector<PageNotice> notices;

 private:
  VirtualClock& clock_;
  WebPage* page_ = nullptr;
  std::vector<Event> events_;
};

struct PageFixture : ::testing::Test {
  PageFixture() { browser.attach(page); }
  VirtualClock clock;
  FakeBrowser browser{clock};
  WebPage page{browser, clock};
  Screen screen;
};

pc::Rect cellRect(int row, int column) {
  return {pc::Rasteriser::kBorder + (column - 1) * pc::Rasteriser::kCellWidth,
          pc::Rasteriser::kBorder + (row - 1) * pc::Rasteriser::kCellHeight, pc::Rasteriser::kCellWidth,
          pc::Rasteriser::kCellHeight};
}

TEST_F(PageFixture, WaitsTheWholeTimeInOneSleepWhenNothingBlinks) {
  page.present(screen, CursorShape::Hidden);
  page.waitUntil(5.0, true);
  EXPECT_EQ(browser.sleeps, std::vector<double>{5.0});
  EXPECT_EQ(clock.now(), 5.0);
}

TEST_F(PageFixture, AKeyEndsAKeyWaitAtOnceAndIsReadFromTheBuffer) {
  page.present(screen, CursorShape::Hidden);
  browser.plan(1.5, {"KeyA", "a", kNone});
  page.waitUntil(kForever, true);
  EXPECT_EQ(clock.now(), 1.5);
  ASSERT_EQ(browser.answers.size(), 1u);
  EXPECT_TRUE(browser.answers[0].forTheGame);
  EXPECT_TRUE(browser.answers[0].resume);
  EXPECT_EQ(page.pollKey(), "a");
  EXPECT_EQ(page.pollKey(), "");
}

TEST_F(PageFixture, AKeyDuringAPauseWaitsForTheNextRead) {
  page.present(screen, CursorShape::Hidden);
  browser.plan(1.0, {"F5", "F5", kNone});
  page.waitUntil(3.0, false);
  EXPECT_EQ(clock.now(), 3.0);
  ASSERT_EQ(browser.answers.size(), 1u);
  EXPECT_TRUE(browser.answers[0].forTheGame) << "F5 must not reload the page";
  EXPECT_FALSE(browser.answers[0].resume);
  EXPECT_EQ(page.pollKey(), keys::function(5));
}

TEST_F(PageFixture, KeysTheGameCannotReadAreLeftToTheBrowser) {
  page.present(screen, CursorShape::Hidden);
  browser.plan(1.0, {"F12", "F12", kNone});
  page.waitUntil(2.0, true);
  ASSERT_EQ(browser.answers.size(), 1u);
  EXPECT_FALSE(browser.answers[0].forTheGame);
  EXPECT_FALSE(browser.answers[0].resume);
  EXPECT_EQ(clock.now(), 2.0);
}

TEST_F(PageFixture, FifteenKeysWaitAndTheSixteenthIsLost) {
  page.present(screen, CursorShape::Hidden);
  const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"};
  for (const char* letter : letters) browser.plan(1.0, {"", letter, kNone});
  page.waitUntil(2.0, false);
  std::string read;
  for (std::string key = page.pollKey(); !key.empty(); key = page.pollKey()) read += key;
  EXPECT_EQ(read, "abcdefghijklmno");
}

TEST_F(PageFixture, BlinkingTextIsRedrawnAtEveryPhaseChangeAndOnlyItsCell) {
  screen.setColors(31, 1);
  screen.moveCursor(3, 10);
  screen.writeText("*");
  page.present(screen, CursorShape::Hidden);
  ASSERT_EQ(browser.frames.size(), 1u);
  EXPECT_EQ(browser.frames[0].changed, (pc::Rect{0, 0, pc::Rasteriser::kWidth, pc::Rasteriser::kHeight}));
  // From the start of a phase: a second holds four changes of the text blink (every 16/70 s).
  page.waitUntil(1.0, false);
  const double phase = pc::kTextBlinkFramesPerPhase / pc::kVerticalFrequency;
  EXPECT_EQ(browser.frames.size(), 1u + 4u);
  for (std::size_t i = 1; i < browser.frames.size(); ++i) EXPECT_EQ(browser.frames[i].changed, cellRect(3, 10)) << i;
  ASSERT_EQ(browser.sleeps.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(browser.sleeps[i], phase, 1e-9) << i;
  EXPECT_EQ(clock.now(), 1.0);
}

TEST_F(PageFixture, TheCursorBlinksWhileShownAtTwiceTheRateOfText) {
  screen.moveCursor(12, 40);
  page.present(screen, CursorShape::Normal);
  page.waitUntil(1.0, true);
  const double phase = pc::kCursorFramesPerPhase / pc::kVerticalFrequency;
  EXPECT_EQ(browser.sleeps.size(), static_cast<std::size_t>(std::ceil(1.0 / phase)));
  for (std::size_t i = 1; i < browser.frames.size(); ++i) EXPECT_EQ(browser.frames[i].changed, cellRect(12, 40)) << i;
  EXPECT_EQ(browser.frames.size(), 1u + static_cast<std::size_t>(1.0 / phase));
}

TEST_F(PageFixture, PutsOnlyWhatChangedOnTheCanvasAndTheBorderAroundIt) {
  page.present(screen, CursorShape::Hidden);
  screen.moveCursor(25, 80);
  screen.writeText("x");
  page.present(screen, CursorShape::Hidden);
  page.present(screen, CursorShape::Hidden);
  ASSERT_EQ(browser.frames.size(), 2u) << "an unchanged screen puts nothing on the canvas";
  EXPECT_EQ(browser.frames[1].changed, cellRect(25, 80));
  screen.setColors(std::nullopt, std::nullopt, 2);
  page.present(screen, CursorShape::Hidden);
  ASSERT_EQ(browser.frames.size(), 3u);
  EXPECT_EQ(browser.frames[2].changed, (pc::Rect{0, 0, pc::Rasteriser::kWidth, pc::Rasteriser::kHeight}));
  EXPECT_EQ(browser.frames[2].border, pc::vgaColour(2));
}

TEST_F(PageFixture, CtrlCEndsTheRunFromAnyWaitAndTheNextRunStartsAfresh) {
  page.present(screen, CursorShape::Hidden);
  browser.plan(1.0, {"KeyX", "x", kNone});
  browser.plan(2.0, {"KeyC", "c", kCtrl});
  EXPECT_THROW(page.waitUntil(10.0, false), ForcedEnd);
  EXPECT_EQ(clock.now(), 2.0);
  EXPECT_THROW(page.pollKey(), ForcedEnd);
  page.hold(PageNotice::GameEnded);
  EXPECT_EQ(browser.notices, std::vector<PageNotice>{PageNotice::GameEnded});
  EXPECT_EQ(page.pollKey(), "") << "no end pending and no key left from the last run";
}

TEST_F(PageFixture, KeysDuringANoticeAnswerNothing) {
  page.present(screen, CursorShape::Hidden);
  browser.plan(0.0, {"KeyY", "y", kNone});
  browser.plan(0.0, {"KeyC", "c", kCtrl});
  page.hold(PageNotice::PressToStart);
  ASSERT_EQ(browser.answers.size(), 2u);
  EXPECT_TRUE(browser.answers[0].forTheGame);
  EXPECT_FALSE(browser.answers[0].resume);
  EXPECT_FALSE(browser.answers[1].resume);
  EXPECT_EQ(page.pollKey(), "");
}

TEST_F(PageFixture, WaitsAsTheConsoleAsks) {
  // Through the console's one funnel: presented first, then the wait.
  Waiter waiter(screen, page, page, clock);
  screen.writeText("Hello");
  browser.plan(0.5, {"Enter", "Enter", kNone});
  waiter.waitUntil(kForever, true, CursorShape::Hidden);
  EXPECT_EQ(page.screenText().substr(0, 6), "Hello ");
  EXPECT_EQ(page.pollKey(), keys::Enter);
}

TEST_F(PageFixture, GivesTheScreenAsTextForThePagesTest) {
  screen.moveCursor(2, 1);
  screen.writeText("\xc9\xcd Day");
  page.present(screen, CursorShape::Hidden);
  const std::string text = page.screenText();
  const std::string blank(80, ' ');
  EXPECT_EQ(text.substr(0, 81), blank + "\n");
  const std::string row2 = "\u2554\u2550 Day" + blank.substr(6) + "\n";
  EXPECT_EQ(text.substr(81, row2.size()), row2);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

}  // namespace
}  // namespace haulaby
