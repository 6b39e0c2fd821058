// How long the print forms take: every dashboard and money line goes through them.
#include <benchmark/benchmark.h>

#include <array>

#include "console/number_format.hpp"

namespace {

void BM_RealPlainForm(benchmark::State& state) {
  float value = 200.0f / 3.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(haulaby::formatReal(value));
    value += 0.37f;
  }
}
BENCHMARK(BM_RealPlainForm);

void BM_MoneyPicture(benchmark::State& state) {
  std::array<float, 1> value{1234.565f};
  for (auto _ : state) {
    benchmark::DoNotOptimize(haulaby::formatPicture("     Net payment is $#,###.##.", value));
    value[0] += 1.01f;
  }
}
BENCHMARK(BM_MoneyPicture);

}  // namespace
