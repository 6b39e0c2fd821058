#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace haulaby::test {

using Samples = std::vector<std::int16_t>;

// Frames [begin, end) of a stretch of sound; end is the first frame of the silence after it.
struct Span {
  std::int64_t begin = -1;
  std::int64_t end = -1;
  bool found() const { return begin >= 0; }
};

// The first stretch of sound from `from` on. A square wave passes zero only for a frame at an edge,
// so the sound ends where several silent frames follow one another.
inline Span findSound(const Samples& s, std::int64_t from) {
  constexpr std::int64_t kSilentRun = 8;
  const auto size = static_cast<std::int64_t>(s.size());
  Span span;
  std::int64_t i = from;
  while (i < size && s[i] == 0) ++i;
  if (i == size) return span;
  span.begin = i;
  std::int64_t zeros = 0;
  for (; i < size; ++i) {
    if (s[i] != 0) {
      zeros = 0;
      continue;
    }
    if (++zeros == kSilentRun) break;
  }
  span.end = i == size ? size - zeros : i - zeros + 1;
  return span;
}

// The frequency from the rising zero crossings inside the span (its ramps left out), each crossing
// placed between its two frames.
inline double measureFrequency(const Samples& s, Span span, int rate, int ramp) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::int64_t i = span.begin + ramp + 1; i < span.end - ramp; ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double at = static_cast<double>(i - 1) + s[i - 1] / static_cast<double>(s[i - 1] - s[i]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * static_cast<double>(rate) / (last - first);
}

inline int loudest(const Samples& s, std::int64_t begin, std::int64_t end) {
  int result = 0;
  for (std::int64_t i = begin; i < end; ++i) result = std::max(result, std::abs(static_cast<int>(s[i])));
  return result;
}

inline int quietFrames(const Samples& s, std::int64_t begin, std::int64_t end, int below) {
  int count = 0;
  for (std::int64_t i = begin; i < end; ++i) count += std::abs(static_cast<int>(s[i])) < below ? 1 : 0;
  return count;
}

}  // namespace haulaby::test
