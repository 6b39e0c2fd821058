#pragma once

#include <array>
#include <cstdint>

namespace haulaby {

using NoteTable = std::array<std::int16_t, 89>;

// noteFrequency(0..6) = kRestFrequency (the rest, and notes below 37 Hz); note k = 36.8 x 2^((k - 6)/12),
// computed in single precision and rounded to nearest.
NoteTable buildNoteTable();

}  // namespace haulaby
