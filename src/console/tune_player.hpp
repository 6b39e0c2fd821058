#pragma once

#include <array>

#include "console/note_table.hpp"
#include "console/speaker.hpp"

namespace haulaby {

// Plays title tune 1, 2 or 3 with its player (tune 1 with its replay mark a fourth higher; tunes 2 and
// 3 from the note table, each note followed by a silent tick).
void playTitleTune(Speaker& speaker, int which, const NoteTable& noteFrequency);

// Plays the arrival tune as loaded into the game state (elements 1..82): each length halved, and a
// silent tick after every note whose stored length is not 1.
void playArrivalTune(Speaker& speaker, const std::array<float, 83>& tuneFrequency,
                     const std::array<float, 83>& tuneDuration);

}  // namespace haulaby
