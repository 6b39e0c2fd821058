#pragma once

#include <functional>

namespace haulaby {

// The guard a terminal program opens and closes SDL's audio with (see SdlAudioOpenGuard). In a
// terminal SDL may print nothing and may not take the signals: its events come up with its audio and
// would put their own SIGINT and SIGTERM handlers in place of the terminal's, and its log and the audio
// backend's complaints (written straight to standard error, ALSA above all) would scribble over the
// game's screen. A window program leaves SDL its messages and its signal handling.
void guardAudioForTerminal(const std::function<void()>& openOrClose);

}  // namespace haulaby
