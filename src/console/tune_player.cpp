#include "console/tune_player.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void playTitleTune(Speaker&, int, const NoteTable&) {}

void playArrivalTune(Speaker&, const std::array<float, 83>&, const std::array<float, 83>&) {}

}  // namespace haulaby
