#pragma once

#include <array>

namespace haulaby {

// A tune row: two numbers whose meaning depends on the table.
struct TuneRow {
  float first;
  float second;
};

// Title tune 1: frequency in Hz (kRestFrequency a rest) and length in seconds; row 23 (index 22) is the replay
// mark (0, 0), the last row (0, 200) ends the tune.
extern const std::array<TuneRow, 95> kTitleTune1;
// Title tunes 2 and 3: note number (0 a rest) and length in ticks; the last row (-1, -1) ends the tune.
extern const std::array<TuneRow, 86> kTitleTune2;
extern const std::array<TuneRow, 81> kTitleTune3;
// The arrival tune: note number and length in half ticks; read by count.
extern const std::array<TuneRow, 82> kArrivalTune;

}  // namespace haulaby
