// How fast the rasteriser turns the text screen into pixels: the window and the page draw a frame at
// every present and every blink change, so a whole frame must stay well under a millisecond, and the
// usual case, one dashboard line retyped, a small part of that.
#include <benchmark/benchmark.h>

#include <string_view>

#include "pc/rasteriser.hpp"

namespace {

using haulaby::pc::BlinkPhases;
using haulaby::pc::Rasteriser;
using haulaby::pc::TextCell;
using haulaby::pc::TextModeScreen;

void writeRow(TextModeScreen& screen, int row, std::string_view text, std::uint8_t foreground, std::uint8_t background) {
  for (int column = 1; column <= haulaby::pc::kTextColumns; ++column) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    screen.at(row, column) = TextCell{static_cast<std::uint8_t>(at < text.size() ? text[at] : ' '), foreground, background};
  }
}

// A full screen of text in several colours, box lines and a blinking word, like a driving screen.
TextModeScreen busyScreen() {
  TextModeScreen screen;
  screen.border = 1;
  for (int row = 1; row <= haulaby::pc::kTextRows; ++row) {
    writeRow(screen, row, "Fuel: 123.4 gal   Speed: 55   Limit: 55   Odometer: 1234   Miles to go: 2345 ..",
             static_cast<std::uint8_t>(row % 16), static_cast<std::uint8_t>(row % 8));
  }
  for (int column = 1; column <= haulaby::pc::kTextColumns; ++column) {
    screen.at(1, column).character = 0xCD;
  }
  screen.at(12, 30).foreground = 16 + 14;
  screen.cursorRow = 24;
  screen.cursorColumn = 10;
  return screen;
}

void BM_WholeFrame(benchmark::State& state) {
  const TextModeScreen screen = busyScreen();
  Rasteriser rasteriser;
  for (auto _ : state) {
    rasteriser.invalidate();
    benchmark::DoNotOptimize(rasteriser.draw(screen, BlinkPhases{}));
    benchmark::DoNotOptimize(rasteriser.pixels()[0]);
  }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

void BM_OneDashboardLineChanged(benchmark::State& state) {
  TextModeScreen screen = busyScreen();
  Rasteriser rasteriser;
  rasteriser.draw(screen, BlinkPhases{});
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    writeRow(screen, 20, odd ? "Speed: 55   Limit: 55" : "Speed: 60   Limit: 55", 15, 1);
    benchmark::DoNotOptimize(rasteriser.draw(screen, BlinkPhases{}));
    benchmark::DoNotOptimize(rasteriser.pixels()[0]);
  }
}
BENCHMARK(BM_OneDashboardLineChanged)->Unit(benchmark::kMicrosecond);

void BM_NothingChanged(benchmark::State& state) {
  const TextModeScreen screen = busyScreen();
  Rasteriser rasteriser;
  rasteriser.draw(screen, BlinkPhases{});
  for (auto _ : state) {
    benchmark::DoNotOptimize(rasteriser.draw(screen, BlinkPhases{}));
  }
}
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
