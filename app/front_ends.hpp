#pragma once

// The ways haulaby plays: each opens its ports, plays the game and returns the program's exit status.

// In a desktop window, with the sound card unless mute. A build without SDL2 says so (status 1).
int playInWindow(bool mute);

// Whether this build can open a window at all.
bool windowBuilt();
