// The page's logic over a fake browser: how long it sleeps and what wakes it, what it puts on the
// canvas, and what becomes of the page's key events.
#include "frontends/web/web_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/forced_end.hpp"
#include "console/keys.hpp"
#include "console/screen.hpp"
#include "console/waiter.hpp"
#include "frontends/text_mode/frame_geometry.hpp"
#include "frontends/web/key_modifiers.hpp"
#include "pc/blink_timing.hpp"
#include "support/test_machine.hpp"

namespace haulaby {
namespace {

using test::kCtrl;
using test::kNone;

// The browser: a sleep moves the clock on to its end, unless an event planned for a time within it (a
// key, a tap on the key bar, text in the text field) comes first; the event goes to the page, and it
// ends the sleep when the page's answer says so.
class FakeBrowser final : public PageHost {
 public:
  using Action = std::function<WebPage::KeyAnswer(WebPage&)>;
  struct Event {
    double at;
    Action act;
  };
  struct Frame {
    pc::Rect box;
    pc::Rect changed;
    pc::Rgba border;
  };

  explicit FakeBrowser(VirtualClock& clock) : clock_(clock) {}
  void attach(WebPage& page) { page_ = &page; }
  void plan(double at, BrowserKey key) {
    plan(at, [key](WebPage& page) { return page.keyDown(key); });
  }
  void plan(double at, Action act) { events_.push_back({at, std::move(act)}); }

  void showFrame(const std::uint8_t* pixels, pc::Rect box, pc::Rect changed, pc::Rgba border) override {
    frames.push_back({box, changed, border});
    const std::size_t at = (static_cast<std::size_t>(box.height) / 2 * box.width + box.width / 2) * 4;
    middle = {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  void sleep(double seconds) override {
    sleeps.push_back(seconds);
    const double end = clock_.now() + seconds;
    while (!events_.empty() && events_.front().at <= end) {
      const Event event = events_.front();
      events_.erase(events_.begin());
      clock_.advanceTo(event.at);
      answers.push_back(event.act(*page_));
      if (answers.back().resume) return;
    }
    if (std::isinf(end)) throw std::logic_error("the page slept for ever");
    clock_.advanceTo(end);
  }

  void showKeyBar(const KeyBar& bar) override { keyBars.push_back(bar); }

  void hold(PageNotice notice) override {
    notices.push_back(notice);
    // Keys pressed while the notice is up, then the key or click that ends it.
    for (const Event& event : events_) answers.push_back(event.act(*page_));
    events_.clear();
  }

  std::vector<double> sleeps;
  std::vector<Frame> frames;
  pc::Rgba middle;  // the pixel in the middle of the picture last shown
  std::vector<WebPage::KeyAnswer> answers;
  std::vector<PageNotice> notices;
  std::vector<KeyBar> keyBars;

 private:
  VirtualClock& clock_;
  WebPage* page_ = nullptr;
  std::vector<Event> events_;
};

// A page of the size of the window's first: the picture fills it, at 736 x 552.
constexpr int kPageWidth = 736;
constexpr int kPageHeight = 552;

struct PageFixture : ::testing::Test {
  PageFixture() {
    browser.attach(page);
    page.resize({0, 0, kPageWidth, kPageHeight});
    browser.frames.clear();
  }
  VirtualClock clock;
  FakeBrowser browser{clock};
  WebPage page{browser, clock};
  Screen screen;
};

const pc::Rect kWholePicture{0, 0, kPageWidth, kPageHeight};

// Whether the rectangle is the cell's, as the picture shows it: the cell scaled to the picture, out to
// the pixels it reaches into.
::testing::AssertionResult isCell(pc::Rect changed, int row, int column) {
  using pc::Rasteriser;
  const double scaleX = double{kPageWidth} / Rasteriser::kWidth;
  const double scaleY = double{kPageHeight} / Rasteriser::kHeight;
  const double left = (Rasteriser::kBorder + (column - 1) * Rasteriser::kCellWidth) * scaleX;
  const double top = (Rasteriser::kBorder + (row - 1) * Rasteriser::kCellHeight) * scaleY;
  const double right = left + Rasteriser::kCellWidth * scaleX;
  const double bottom = top + Rasteriser::kCellHeight * scaleY;
  // The edge lies outside the exact one, by less than a pixel.
  const auto near = [](int edge, double exact, double outwards) {
    const double beyond = (edge - exact) * outwards;
    return beyond >= 0 && beyond < 1;
  };
  if (near(changed.x, left, -1) && near(changed.y, top, -1) && near(changed.x + changed.width, right, 1) &&
      near(changed.y + changed.height, bottom, 1))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "{" << changed.x << ", " << changed.y << ", " << changed.width << ", "
                                       << changed.height << "} is not the cell at row " << row << ", column " << column;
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
  // From the start of a phase: a second holds four changes of the text blink (every 16/70 s).
  page.waitUntil(1.0, false);
  const double phase = pc::kTextBlinkFramesPerPhase / pc::kVerticalFrequency;
  EXPECT_EQ(browser.frames.size(), 1u + 4u);
  for (std::size_t i = 1; i < browser.frames.size(); ++i) EXPECT_TRUE(isCell(browser.frames[i].changed, 3, 10)) << i;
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
  for (std::size_t i = 1; i < browser.frames.size(); ++i) EXPECT_TRUE(isCell(browser.frames[i].changed, 12, 40)) << i;
  EXPECT_EQ(browser.frames.size(), 1u + static_cast<std::size_t>(1.0 / phase));
}

TEST_F(PageFixture, PutsOnlyWhatChangedOnTheCanvasAndTheBorderAroundIt) {
  screen.moveCursor(25, 80);
  screen.writeText("x");
  page.present(screen, CursorShape::Hidden);
  page.present(screen, CursorShape::Hidden);
  ASSERT_EQ(browser.frames.size(), 1u) << "an unchanged screen puts nothing on the canvas";
  EXPECT_TRUE(isCell(browser.frames[0].changed, 25, 80));
  screen.setColors(std::nullopt, std::nullopt, 2);
  page.present(screen, CursorShape::Hidden);
  ASSERT_EQ(browser.frames.size(), 2u);
  EXPECT_EQ(browser.frames[1].changed, kWholePicture);
  EXPECT_EQ(browser.frames[1].border, pc::vgaColour(2));
}

// The page lays the picture out as the window does (frameBox): the largest 4:3 box, centred, drawn at
// the page's own resolution; a new size puts it again whole, in its new place.
TEST_F(PageFixture, DrawsThePictureWholeInTheWindowsBoxWhenResized) {
  screen.setColors(7, 1);
  screen.clear();
  page.present(screen, CursorShape::Hidden);
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1280, 1000}, std::pair{600, 1000}}) {
    browser.frames.clear();
    page.resize({0, 0, width, height});
    ASSERT_EQ(browser.frames.size(), 1u) << width << " x " << height;
    const pc::Rect box = browser.frames[0].box;
    EXPECT_EQ(box, frameBox(width, height)) << width << " x " << height;
    EXPECT_EQ(browser.frames[0].changed, (pc::Rect{0, 0, box.width, box.height})) << width << " x " << height;
    EXPECT_EQ(browser.middle, pc::vgaColour(1)) << "the picture is drawn in the new size";
  }
  EXPECT_EQ(frameBox(1280, 720), (pc::Rect{160, 0, 960, 720}));
  // An area that starts elsewhere in the page (below a phone's notch, beside a key bar).
  page.resize({30, 90, 1170, 878});
  EXPECT_EQ(browser.frames.back().box, (pc::Rect{30, 90, 1170, 878}));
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

TEST_F(PageFixture, ShowsTheKeyBarOfEachReadAndATapTypesItsKey) {
  const ReadRequest space{ReadRequest::Kind::SpaceBar, {}};
  page.readBegins(space);
  page.readBegins(space);  // the title asks again at every flicker of its number
  page.readBegins({ReadRequest::Kind::KeyFrom, "123"});
  ASSERT_EQ(browser.keyBars.size(), 2u) << "the bar changes only where the read waits for something else";
  EXPECT_EQ(browser.keyBars[0], keyBarFor(space));
  EXPECT_EQ(browser.keyBars[1], keyBarFor({ReadRequest::Kind::KeyFrom, "123"}));

  page.present(screen, CursorShape::Hidden);
  browser.plan(1.0, [](WebPage& tapped) { return tapped.keyBarPressed(1); });
  page.waitUntil(kForever, true);
  EXPECT_EQ(clock.now(), 1.0) << "a tap ends a key wait at once";
  EXPECT_EQ(page.pollKey(), "2");
  EXPECT_FALSE(page.keyBarPressed(3).forTheGame) << "no key there";
  EXPECT_EQ(page.pollKey(), "");
}

TEST_F(PageFixture, ANoticeEmptiesTheKeyBarAndTheNextRunShowsItAnew) {
  const ReadRequest space{ReadRequest::Kind::SpaceBar, {}};
  page.readBegins(space);
  page.hold(PageNotice::GameEnded);
  ASSERT_EQ(browser.keyBars.size(), 2u);
  EXPECT_TRUE(browser.keyBars[1].keys.empty());
  EXPECT_FALSE(page.keyBarPressed(0).forTheGame);
  page.readBegins(space);
  ASSERT_EQ(browser.keyBars.size(), 3u);
  EXPECT_EQ(browser.keyBars[2], keyBarFor(space));
}

TEST_F(PageFixture, WhatTheTextFieldGetsIsTypedAndEndsAKeyWait) {
  using Event = WebPage::FieldEvent;
  page.present(screen, CursorShape::Hidden);
  browser.plan(1.0, [](WebPage& field) { return field.textFieldChanged(Event::Composed, "n"); });
  page.waitUntil(kForever, true);
  EXPECT_EQ(clock.now(), 1.0);
  EXPECT_EQ(page.pollKey(), "n");
  // A hardware keyboard's key that the field gets too (where its keydown types nothing there) is one key.
  browser.plan(2.0, {"KeyO", "o", kNone});
  browser.plan(2.0, [](WebPage& field) { return field.textFieldChanged(Event::CompositionEnded, "no"); });
  page.waitUntil(3.0, false);
  EXPECT_EQ(page.pollKey(), "o");
  EXPECT_EQ(page.pollKey(), "");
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
