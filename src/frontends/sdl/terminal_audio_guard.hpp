#pragma once

#include <functional>

namespace haulaby {

// The guard a terminal program opens and closes SDL's audio with (see SdlAudioOpenGuard). In a
// terminal SDL may not take the signals: its events come up with its audio and would put their own
// SIGINT and SIGTERM handlers in place of the terminal's. What SDL and the audio backend write to
// standard error (its log, ALSA's complaints) the terminal program keeps off the game's screen for
// the whole game, in its log (StandardErrorLog); a window program leaves SDL its signal handling.
void guardAudioForTerminal(const std::function<void()>& openOrClose);

}  // namespace haulaby
