#include "road/blockages.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void checkFallenTree(Game&) {}

bool checkTransmission(Game&) { return false; }

void checkCarAccident(Game&) {}

void waitOutBlockage(Game&, float) {}

}  // namespace haulaby
