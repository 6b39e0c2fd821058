#pragma once

#include <functional>
#include <istream>
#include <string>

#include "console/ports.hpp"
#include "replay/transcript.hpp"

namespace haulaby {

// How a run of a script file ended: the exit status of haulaby-replay, and what it says on standard
// error (nothing when the script was played), its script's text shown safely.
struct ScriptRun {
  static constexpr int kPlayed = 0;
  static constexpr int kFault = 1;     // the transcript could not be written, or a fault of the runner
  static constexpr int kUnusable = 2;  // the script cannot be read or is unusable; nothing was played
  int status = kPlayed;
  std::string message;
};

// What a run may do besides playing: read the script from its start before it is played (the notes
// of its comment lines, say), and see every screen of the transcript as it is written.
struct ScriptRunHooks {
  std::function<void(std::istream& script)> readFirst;
  Transcript::ScreenWritten onScreen;
};

// Plays the script at `path` (standard input for "-") as haulaby-replay does: checked whole first,
// then played with `play` as the program over a virtual machine, the transcript written to the file
// descriptor `output`.
ScriptRun runScriptFile(const std::string& path, int output, const std::function<void(const Ports&)>& play,
                        const ScriptRunHooks& hooks = {});

}  // namespace haulaby
