// What the window and the page pay to bring their picture up to date: a whole new screen, scaled to
// the window's first size and to a 4K screen filled (the frame at 4:3, 2880 x 2160), and one blink of
// the cursor at that size, which must cost about as little as at the small one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "console/screen.hpp"
#include "frontends/text_mode/screen_picture.hpp"

namespace {

using haulaby::CursorShape;
using haulaby::Screen;
using haulaby::ScreenPicture;

Screen dashboardLikeScreen() {
  Screen screen;
  screen.setColors(15, 1, 1);
  screen.clear();
  for (int row = 1; row <= 24; ++row) {
    screen.moveCursor(row, 1);
    screen.writeText("Fuel: 123.4 gal   Speed: 55   Limit: 55   Odometer: 1234   Miles to go: 2345");
  }
  screen.moveCursor(24, 40);
  return screen;
}

// A picture of the size the benchmark's two arguments give, and its pixels.
struct SizedPicture {
  explicit SizedPicture(const benchmark::State& state)
      : width(static_cast<int>(state.range(0))),
        pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(state.range(1))) {
    picture.resize(width, static_cast<int>(state.range(1)));
  }
  haulaby::pc::Rect render(double now) { return picture.render(now, pixels.data(), width); }

  int width;
  std::vector<std::uint32_t> pixels;
  ScreenPicture picture;
};

// A whole screen drawn anew (the border colour changes every time).
void BM_WholePicture(benchmark::State& state) {
  SizedPicture sized(state);
  Screen screen = dashboardLikeScreen();
  int border = 0;
  for (auto _ : state) {
    screen.setColors(std::nullopt, std::nullopt, border = (border + 1) % 16);
    sized.picture.show(screen, CursorShape::Hidden);
    benchmark::DoNotOptimize(sized.render(0.0));
  }
}
BENCHMARK(BM_WholePicture)->Args({736, 552})->Args({2880, 2160})->Unit(benchmark::kMillisecond);

// The cursor's blink: the cell under it drawn and scaled again.
void BM_CursorBlink(benchmark::State& state) {
  SizedPicture sized(state);
  sized.picture.show(dashboardLikeScreen(), CursorShape::Normal);
  sized.render(0.0);
  // Times in the cursor's visible and hidden phases, in turn.
  const double phase = 8 / 70.0;
  bool hidden = false;
  for (auto _ : state) {
    hidden = !hidden;
    benchmark::DoNotOptimize(sized.render(hidden ? phase * 1.5 : phase * 0.5));
  }
}
BENCHMARK(BM_CursorBlink)->Args({736, 552})->Args({2880, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace
