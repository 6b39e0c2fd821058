// How fast the virtual machine plays a game: the end-to-end tests replay whole trips.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <variant>

#include "flow/play_game.hpp"
#include "replay/script.hpp"
#include "replay/virtual_machine.hpp"

namespace {

// The title, the terminal, the departure and twenty calm legs on the middle route.
std::string calmLegs() {
  std::string text = "keys \\s\nline no\nkeys 2\nline 40000\nkeys n\nkeys m\n";
  for (int leg = 0; leg < 20; ++leg) text += "line 55\n";
  return text;
}

void BM_ReplayTwentyLegs(benchmark::State& state) {
  const auto script = haulaby::readScript(calmLegs());
  const auto& parsed = std::get<haulaby::Script>(script);
  for (auto _ : state) {
    std::ostringstream out;
    haulaby::playScript(parsed, out, haulaby::playGame);
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_ReplayTwentyLegs)->Unit(benchmark::kMillisecond);

}  // namespace
