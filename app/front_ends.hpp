#pragma once

#include <functional>

#include "console/ports.hpp"

// The front ends haulaby plays in besides the terminal: each opens its ports, hands them to `play` (the
// game, recorded or not) and returns the program's exit status.

// In a desktop window, with the sound card unless mute. A build without SDL2 says so (status 1).
int playInWindow(bool mute, const std::function<void(const haulaby::Ports&)>& play);

// Whether this build can open a window at all.
bool windowBuilt();
