#include "console/tune_player.hpp"

#include <cmath>

#include "console/audio_out.hpp"
#include "console/tunes.hpp"

namespace haulaby {

namespace {

// Title tune 1's rows before its replay mark.
constexpr std::size_t kReplayedRows = 22;

int nearest(float value) { return static_cast<int>(std::lround(value)); }

void playSecondsRow(Speaker& speaker, float frequency, float seconds) {
  speaker.playTone(nearest(frequency), seconds * static_cast<float>(kTicksPerSecond));
}

void playTitleTune1(Speaker& speaker) {
  for (std::size_t row = 0; row < kTitleTune1.size(); ++row) {
    const TuneRow& r = kTitleTune1[row];
    if (r.second == 200) return;
    if (r.first == 0) {
      // The replay mark: the opening again a fourth higher. A rest is first moved down to the value
      // that the fourth brings back to the rest frequency.
      for (std::size_t again = 0; again < kReplayedRows; ++again) {
        float frequency = kTitleTune1[again].first;
        if (frequency == kRestFrequency) frequency = 24548.2f;
        playSecondsRow(speaker, frequency * 1.3348f, kTitleTune1[again].second);
      }
      continue;
    }
    playSecondsRow(speaker, r.first, r.second);
  }
}

template <std::size_t N>
void playNoteTune(Speaker& speaker, const std::array<TuneRow, N>& tune, const NoteTable& noteFrequency) {
  for (const TuneRow& r : tune) {
    if (r.first < 0) return;
    const int note = nearest(r.first);
    speaker.playTone(noteFrequency[static_cast<std::size_t>(note)], r.second);
    // The silent tick keeps repeated notes apart.
    if (!(note == 0 && r.second == 1)) speaker.playTone(kRestFrequency, 1);
  }
}

}  // namespace

void playTitleTune(Speaker& speaker, int which, const NoteTable& noteFrequency) {
  switch (which) {
    case 1: playTitleTune1(speaker); break;
    case 2: playNoteTune(speaker, kTitleTune2, noteFrequency); break;
    case 3: playNoteTune(speaker, kTitleTune3, noteFrequency); break;
    default: break;
  }
}

void playArrivalTune(Speaker& speaker, const std::array<float, 83>& tuneFrequency,
                     const std::array<float, 83>& tuneDuration) {
  for (std::size_t i = 1; i <= 82; ++i) {
    speaker.playTone(nearest(tuneFrequency[i]), tuneDuration[i] * 0.5f);
    if (tuneDuration[i] != 1) speaker.playTone(kRestFrequency, 1);
  }
}

}  // namespace haulaby
