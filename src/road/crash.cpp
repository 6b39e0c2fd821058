#include "road/crash.hpp"

// Placeholder until this screen is built.
namespace haulaby {

void showCrash(Game&) {}

bool askStartOver(Game&) { return false; }

}  // namespace haulaby
