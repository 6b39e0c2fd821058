#pragma once

#include <vector>

namespace haulaby {

// What a run of tones sounds like to a listener.
enum class SoundKind {
  Silence,  // nothing sounded (a stop, a mode, rests only)
  Music,    // a tune: its tones stand on the notes of the scale
  Sound,    // a noise of the game: a siren, a blown tire, a crash
};

// Tells a tune from a noise by its sounding frequencies in Hz (rests left out): a tune when three in
// four of them lie within a sixth of a semitone of a note of the scale tuned to A = 440 Hz; sweeps,
// sirens and beeps of round numbers of hertz fall between the notes.
SoundKind soundKind(const std::vector<int>& soundingFrequencies);

}  // namespace haulaby
