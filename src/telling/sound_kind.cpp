#include "telling/sound_kind.hpp"

#include <cmath>

namespace haulaby {

namespace {

// The game's tunes are written in whole hertz or from a note table a few cents off A = 440 Hz; its
// beeps (1000, 2000, 3000 and 500 Hz) lie a fifth of a semitone from the nearest note.
constexpr double kNoteTolerance = 1.0 / 6.0;  // semitones
constexpr double kNoteShare = 0.75;

bool onANote(int frequency) {
  if (frequency <= 0) return false;
  const double semitones = 12.0 * std::log2(frequency / 440.0);
  return std::fabs(semitones - std::round(semitones)) <= kNoteTolerance;
}

}  // namespace

SoundKind soundKind(const std::vector<int>& soundingFrequencies) {
  if (soundingFrequencies.empty()) return SoundKind::Silence;
  std::size_t onNotes = 0;
  for (int frequency : soundingFrequencies)
    if (onANote(frequency)) ++onNotes;
  return static_cast<double>(onNotes) >= kNoteShare * static_cast<double>(soundingFrequencies.size())
             ? SoundKind::Music
             : SoundKind::Sound;
}

}  // namespace haulaby
