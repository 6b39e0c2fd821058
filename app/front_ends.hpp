#pragma once

#include <functional>

#include "console/ports.hpp"
#include "console/status_line.hpp"

// The front ends haulaby plays in besides the terminal: each opens its ports, hands them with its
// status line to `play` (the program: the games kept and recorded) and returns the exit status.
using PlayOn = std::function<void(const haulaby::Ports&, haulaby::StatusLine&)>;

// In a desktop window, with the sound card unless mute. A build without SDL2 says so (status 1).
int playInWindow(bool mute, const PlayOn& play);

// Whether this build can open a window at all.
bool windowBuilt();
