// The window on SDL's offscreen video driver: what it shows, read back pixel by pixel from the window's
// own pixels, and the keys and ends that events pushed into SDL's queue give.
#include "frontends/sdl/sdl_window.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "console/forced_end.hpp"
#include "console/keys.hpp"
#include "console/screen.hpp"
#include "frontends/text_mode/frame_geometry.hpp"
#include "frontends/text_mode/text_mode_of.hpp"
#include "pc/blink_timing.hpp"
#include "pc/rasteriser.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby {
namespace {

using pc::Rasteriser;
using pc::Rgba;

// The steady clock moved to a chosen start, so that a test can put itself just before a blink.
class ShiftedClock final : public Clock {
 public:
  double now() override { return start_ + std::chrono::duration<double>(Steady::now() - origin_).count(); }
  double timeOfDay() override { return 0; }
  void startAt(double seconds) {
    origin_ = Steady::now();
    start_ = seconds;
  }

 private:
  using Steady = std::chrono::steady_clock;
  Steady::time_point origin_ = Steady::now();
  double start_ = 100;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

  void open(int width, int height) {
    SdlWindow::Opening opening = SdlWindow::open(clock_, {width, height});
    ASSERT_TRUE(opening.window) << opening.error;
    window_ = std::move(opening.window);
  }

  SDL_Surface* surface() { return SDL_GetWindowSurface(SDL_GetWindowFromID(window_->windowId())); }

  // What the window shows now, as RGBA.
  std::vector<Rgba> shown(int& width, int& height) {
    SDL_Surface* pixels = surface();
    width = pixels->w;
    height = pixels->h;
    std::vector<Rgba> colours(static_cast<std::size_t>(width) * height);
    EXPECT_EQ(SDL_ConvertPixels(width, height, pixels->format->format, pixels->pixels, pixels->pitch,
                                SDL_PIXELFORMAT_RGBA32, colours.data(), width * 4),
              0)
        << SDL_GetError();
    for (Rgba& colour : colours) colour.alpha = 255;
    return colours;
  }

  // Paints all of the window's pixels red behind the window's back, so that a test sees what it draws next.
  void paintRed() {
    SDL_Surface* pixels = surface();
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 255, 0, 0));
  }

  void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void pushKey(SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = window_->windowId();
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = mod;
    push(event);
  }
  void pushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = window_->windowId();
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    push(event);
  }
  void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window_->windowId();
    event.window.event = id;
    push(event);
  }

  std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (std::string key = window_->pollKey(); !key.empty(); key = window_->pollKey()) out.push_back(key);
    return out;
  }

  // The status the window gives once the wait it is in throws ForcedEnd; -1 when it does not throw.
  int endStatus() {
    try {
      window_->waitUntil(clock_.now() + 2, true);
    } catch (const ForcedEnd&) {
      return window_->exitStatus();
    }
    return -1;
  }

  ShiftedClock clock_;
  std::unique_ptr<SdlWindow> window_;
};

Screen titleLikeScreen() {
  Screen screen;
  screen.setColors(14, 1, 10);  // yellow on blue, a light green border
  screen.clear();
  screen.moveCursor(1, 1);
  screen.writeText("HAULABY \xC9\xCD\xBB by");
  screen.moveCursor(25, 70);
  screen.writeText("Version 4.0");
  return screen;
}

// Each frame pixel, sampled at the middle of the window pixels it covers, is the rasteriser's pixel:
// the whole frame is shown, stretched to 4:3 and nothing blurred. At 1600 x 1200 each frame pixel
// covers more than two window pixels each way, so the middle one is unambiguous however SDL rounds.
TEST_F(WindowTest, ShowsTheRasterisersFrameStretchedToFourByThree) {
  open(1600, 1200);
  const Screen screen = titleLikeScreen();
  window_->present(screen, CursorShape::Hidden);

  Rasteriser expected;
  expected.draw(textModeOf(screen, CursorShape::Hidden), {});
  int width = 0, height = 0;
  const std::vector<Rgba> pixels = shown(width, height);
  ASSERT_EQ(width, 1600);
  ASSERT_EQ(height, 1200);
  int mismatches = 0;
  for (int y = 0; y < Rasteriser::kHeight; ++y) {
    const int windowY = (2 * y + 1) * height / (2 * Rasteriser::kHeight);
    for (int x = 0; x < Rasteriser::kWidth; ++x) {
      const int windowX = (2 * x + 1) * width / (2 * Rasteriser::kWidth);
      if (!(pixels[windowY * width + windowX] == expected.pixel(x, y)) && ++mismatches <= 5)
        ADD_FAILURE() << "frame pixel (" << x << ", " << y << ") differs";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// At a size of another shape, the 4:3 frame is centred and the rest of the window has the border colour.
TEST_F(WindowTest, FillsTheSpaceAroundTheFrameWithTheBorderColour) {
  const Rgba border = pc::vgaColour(10);
  const Rgba paper = pc::vgaColour(1);
  for (const auto& [width, height] : {std::pair{801, 500}, std::pair{500, 801}}) {
    open(width, height);
    window_->present(titleLikeScreen(), CursorShape::Hidden);
    int w = 0, h = 0;
    const std::vector<Rgba> pixels = shown(w, h);
    const pc::Rect box = frameBox(w, h);
    // The text starts past the frame's band of 8 of its 736 x 416 pixels; a blank cell of row 12 shows paper.
    const int textLeft = box.x + (8 * box.width + 735) / 736;
    const int textTop = box.y + (8 * box.height + 415) / 416;
    const int middleY = box.y + box.height / 2;
    const int middleX = box.x + box.width / 2;
    for (int x = 0; x < textLeft - 1; ++x)
      ASSERT_EQ(pixels[middleY * w + x], border) << width << "x" << height << " at x " << x;
    for (int x = w - textLeft + 1; x < w; ++x)
      ASSERT_EQ(pixels[middleY * w + x], border) << width << "x" << height << " at x " << x;
    for (int y = 0; y < textTop - 1; ++y)
      ASSERT_EQ(pixels[y * w + middleX], border) << width << "x" << height << " at y " << y;
    EXPECT_EQ(pixels[middleY * w + textLeft + 1], paper) << width << "x" << height;
    EXPECT_EQ(pixels[middleY * w + middleX], paper) << width << "x" << height;
    window_.reset();
  }
}

// The clock put at the start of a visible phase of the cursor, which ends at the time returned.
double atCursorPhaseStart(ShiftedClock& clock) {
  double visible = 100.0;
  while (!pc::cursorVisible(visible)) visible = pc::nextBlinkChange(visible, false, true);
  const double change = pc::nextBlinkChange(visible, false, true);
  clock.startAt(change - pc::kCursorFramesPerPhase / pc::kVerticalFrequency + 0.001);
  return change;
}

// What is drawn again: nothing for a screen that did not change; for a blink of the cursor, its cell
// alone, at every size of the window; everything when the window was resized.
TEST_F(WindowTest, DrawsAgainOnlyWhatChanged) {
  const Rgba red{255, 0, 0, 255};
  for (const auto& [width, height] : {std::pair{736, 552}, std::pair{2944, 2208}}) {
    open(width, height);
    Screen screen = titleLikeScreen();
    screen.moveCursor(12, 40);
    atCursorPhaseStart(clock_);
    window_->present(screen, CursorShape::Normal);
    paintRed();
    // In the same phase of the cursor however long that took (a slow build, a busy machine).
    atCursorPhaseStart(clock_);
    window_->present(screen, CursorShape::Normal);
    int w = 0, h = 0;
    std::vector<Rgba> pixels = shown(w, h);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), red), static_cast<long>(pixels.size()))
        << "an unchanged screen was drawn again at " << width << " x " << height;

    window_->waitUntil(atCursorPhaseStart(clock_) + 0.01, false);
    pixels = shown(w, h);
    // The cursor's cell, as the window shows it: 9 x 16 frame pixels at the window's scale, and the
    // pixels its edges fall in.
    const double scaleX = double(w) / Rasteriser::kWidth;
    const double scaleY = double(h) / Rasteriser::kHeight;
    const long cellArea = std::lround((9 * scaleX + 2) * (16 * scaleY + 2));
    const long drawn = static_cast<long>(pixels.size()) - std::count(pixels.begin(), pixels.end(), red);
    EXPECT_GT(drawn, 9 * 16 * scaleX * scaleY) << width << " x " << height;
    EXPECT_LE(drawn, cellArea) << "the blink drew more than its cell at " << width << " x " << height;
    const int middle = (std::lround((8 + 39 * 9 + 4) * scaleX)) + w * std::lround((8 + 11 * 16 + 8) * scaleY);
    EXPECT_EQ(pixels[middle], pc::vgaColour(1)) << "the cursor's cell was drawn in the wait";
    window_.reset();
  }

  open(736, 552);
  window_->present(titleLikeScreen(), CursorShape::Hidden);
  paintRed();
  SDL_SetWindowSize(SDL_GetWindowFromID(window_->windowId()), 800, 600);
  window_->waitUntil(clock_.now() + 0.05, true);
  int w = 0, h = 0;
  const std::vector<Rgba> pixels = shown(w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), red), 0) << "the resized window was not drawn whole";
}

// Every one-pixel stroke of the font keeps the same weight, its intensity summed across the pixels it
// covers, wherever it falls, at the window's first size (the 416 rows of the frame on 552) and below it:
// none is drawn thick and the next thin, and none is lost. White lines on black, in the middle column
// of the picture for the horizontal ones (the box characters join from cell to cell) and in the middle
// row for the vertical ones (two pixels wide).
TEST_F(WindowTest, DrawsEveryStrokeWithTheSameWeight) {
  struct Case {
    std::uint8_t character;
    int line;          // the stroke's scan line in the cell, or -1 for a vertical stroke
    int column;        // the stroke's first column in the cell, for a vertical one
    int width;         // its width in frame pixels
    int windowWidth, windowHeight;
  };
  const Case cases[] = {
      {0xC4, 7, 0, 1, 736, 552},  // ─ on every row
      {0xCD, 5, 0, 1, 736, 552},  // the logo's double lines ═, the upper one
      {0xCD, 7, 0, 1, 736, 552},  // and the lower one
      {0xC4, 7, 0, 1, 600, 450},  // below the first size
      {0xB3, -1, 3, 2, 600, 450}, // │ in every column
  };
  for (const Case& c : cases) {
    open(c.windowWidth, c.windowHeight);
    Screen screen;
    screen.setColors(15, 0, 0);
    screen.clear();
    for (int row = 1; row <= kRows; ++row) {
      screen.moveCursor(row, 1);
      // The last cell of the bottom two rows is left alone: the line break after it would scroll.
      screen.writeText(std::string(row >= kRows - 1 ? kColumns - 1 : kColumns, static_cast<char>(c.character)));
    }
    window_->present(screen, CursorShape::Hidden);
    int w = 0, h = 0;
    const std::vector<Rgba> pixels = shown(w, h);
    const bool across = c.line >= 0;
    const int length = across ? h : w;
    const double scale = double(length) / (across ? Rasteriser::kHeight : Rasteriser::kWidth);
    const double expected = 255.0 * c.width * scale;
    const int count = across ? kRows : kColumns - 1;
    for (int i = 0; i < count; ++i) {
      const int from = across ? 8 + i * 16 + c.line : 8 + i * 9 + c.column;
      // Every pixel of the picture that the stroke's frame pixels reach, and no other stroke's.
      const int first = static_cast<int>(from * scale);
      const int last = static_cast<int>(std::ceil((from + c.width) * scale));
      double weight = 0;
      for (int at = first; at < last && at < length; ++at)
        weight += across ? pixels[static_cast<std::size_t>(at) * w + w / 2].red
                         : pixels[static_cast<std::size_t>(h / 2) * w + at].red;
      EXPECT_NEAR(weight, expected, 3.0) << std::hex << int{c.character} << std::dec << " stroke " << i << " at "
                                         << c.windowWidth << " x " << c.windowHeight;
    }
    window_.reset();
  }
}

// Blinking text shows and hides in the wait itself, at the text blink's phase change.
TEST_F(WindowTest, RedrawsABlinkingCellInTheWait) {
  open(736, 552);
  Screen screen;
  screen.setColors(15 + 16, 0, 0);  // blinking white on black
  screen.clear();
  screen.moveCursor(1, 1);
  screen.writeText("\xDB");  // a full block: every pixel of the cell is foreground
  // The middle of the first cell in the window (one frame pixel is one window pixel wide, 552/416 high).
  const int x = 8 + 4;
  const int y = (8 + 8) * 552 / 416;
  const double phase = pc::kTextBlinkFramesPerPhase / pc::kVerticalFrequency;
  // A build under the sanitizers on a busy machine may take longer than the phase between two steps;
  // such a try proves nothing, and the next one starts again just before a change.
  for (int attempt = 0; attempt < 5; ++attempt) {
    double visible = 100.0;
    while (!pc::textBlinkVisible(visible)) visible = pc::nextBlinkChange(visible, true, false);
    const double change = pc::nextBlinkChange(visible, true, false);
    clock_.startAt(change - 0.05);  // visible now, hidden 50 ms on
    window_->present(screen, CursorShape::Hidden);
    int w = 0, h = 0;
    const bool presentedVisible = clock_.now() < change;
    const Rgba before = shown(w, h)[y * w + x];
    window_->waitUntil(change + 0.05, false);
    const bool endedHidden = clock_.now() < change + phase;
    const Rgba after = shown(w, h)[y * w + x];
    if (!presentedVisible || !endedHidden) continue;
    EXPECT_EQ(before, pc::vgaColour(15));
    EXPECT_EQ(after, pc::vgaColour(0)) << "the blinking cell was not hidden in the wait";
    return;
  }
  FAIL() << "no try ran within one phase of the blink";
}

TEST_F(WindowTest, TurnsKeyAndTextEventsIntoTheGamesKeys) {
  open(736, 552);
  pushText("a");
  pushText("\xC3\xA9");      // é
  pushText("\xE4\xB8\xAD");  // not in the code page: dropped
  pushKey(SDL_SCANCODE_RETURN);
  pushKey(SDL_SCANCODE_KP_ENTER);
  pushKey(SDL_SCANCODE_LEFT, KMOD_LCTRL);
  pushKey(SDL_SCANCODE_END, KMOD_RCTRL);
  pushKey(SDL_SCANCODE_F1);
  pushKey(SDL_SCANCODE_BACKSPACE);
  // Alt+X is the PC's extended key; the "x" the desktop sends with it is no key.
  pushKey(SDL_SCANCODE_X, KMOD_LALT);
  pushText("x");
  // A plain letter comes from its text, Shift included.
  pushKey(SDL_SCANCODE_B, KMOD_LSHIFT);
  pushText("B");
  // Key repeat gives the key again.
  pushKey(SDL_SCANCODE_RIGHT);
  pushKey(SDL_SCANCODE_RIGHT, KMOD_NONE, 1);
  const std::vector<std::string> expected = {"a",          "\x82",        keys::Enter,   keys::Enter,
                                             keys::CtrlLeft, keys::CtrlEnd, keys::function(1), keys::Backspace,
                                             keys::extended(45), "B",      keys::Right,   keys::Right};
  EXPECT_EQ(keys(), expected);
}

TEST_F(WindowTest, KeepsFifteenKeysAndDropsTheRest) {
  open(736, 552);
  for (char c = 'a'; c < 'a' + 20; ++c) pushText(std::string(1, c).c_str());
  window_->waitUntil(clock_.now() + 1, true);
  const std::vector<std::string> got = keys();
  ASSERT_EQ(got.size(), 15u);
  EXPECT_EQ(got.front(), "a");
  EXPECT_EQ(got.back(), "o");

  pushText("1");
  pushText("2");
  window_->discardTypeAhead();
  EXPECT_TRUE(keys().empty());
}

TEST_F(WindowTest, AltEnterSwitchesFullScreenOncePerPress) {
  open(736, 552);
  pushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
  pushKey(SDL_SCANCODE_RETURN, KMOD_LALT, 1);  // held down: no second switch
  EXPECT_TRUE(keys().empty());
  EXPECT_TRUE(window_->fullScreen());
  pushKey(SDL_SCANCODE_KP_ENTER, KMOD_LALT);
  EXPECT_TRUE(keys().empty());
  EXPECT_FALSE(window_->fullScreen());
}

// Every way out ends the wait at once with its status: a closed window is the player's choice.
TEST_F(WindowTest, EndsTheRunWithTheStatusOfItsCause) {
  struct Case {
    const char* name;
    std::function<void()> cause;
    int status;
  };
  const Case cases[] = {
      {"closed window", [this] { pushWindowEvent(SDL_WINDOWEVENT_CLOSE); }, 0},
      {"quit", [this] { push(SDL_Event{.type = SDL_QUIT}); }, 0},
      {"Ctrl+C", [this] { pushKey(SDL_SCANCODE_C, KMOD_LCTRL); }, 130},
      {"SIGINT", [] { std::raise(SIGINT); }, 130},
      {"SIGTERM", [] { std::raise(SIGTERM); }, 143},
      {"SIGHUP", [] { std::raise(SIGHUP); }, 129},
  };
  for (const Case& c : cases) {
    open(736, 552);
    c.cause();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(endStatus(), c.status) << c.name;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.name << " took long";
    // Once ended, the window stays ended: a key read throws too.
    EXPECT_THROW(window_->pollKey(), ForcedEnd) << c.name;
    window_.reset();
  }
  // The window put the signals' handlers back: the test is alive to see it.
  struct sigaction action{};
  sigaction(SIGTERM, nullptr, &action);
  EXPECT_EQ(action.sa_handler, SIG_DFL);
}

TEST_F(WindowTest, WaitsUntilTheDeadlineOrAKey) {
  open(736, 552);
  const double start = clock_.now();
  window_->waitUntil(start + 0.1, true);
  EXPECT_GE(clock_.now(), start + 0.1);
  pushText("k");
  const double before = clock_.now();
  window_->waitUntil(before + 5, true);
  EXPECT_LT(clock_.now() - before, 1.0);
  EXPECT_EQ(window_->pollKey(), "k");
}

TEST(WindowOpening, RefusesWithOneLineWithoutADisplay) {
  unsetenv("SDL_VIDEODRIVER");
  const char* display = std::getenv("DISPLAY");
  const std::string savedDisplay = display != nullptr ? display : "";
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string savedWayland = wayland != nullptr ? wayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ShiftedClock clock;
  SdlWindow::Opening opening = SdlWindow::open(clock);
  EXPECT_FALSE(opening.window);
  EXPECT_EQ(opening.error,
            "cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  if (display != nullptr) setenv("DISPLAY", savedDisplay.c_str(), 1);
  if (wayland != nullptr) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

}  // namespace
}  // namespace haulaby
