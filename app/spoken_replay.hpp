#pragma once

#include <ostream>

#include "replay/script.hpp"

namespace haulaby {

// Plays the script as haulaby-replay does, with the game told to an announcement stream, and writes
// what the stream says to `out`, one line each, instead of the transcript. An end forced by the
// script (out of keys, out of random values) is a normal end; any other exception passes through.
void writeSpokenStream(const Script& script, std::ostream& out);

}  // namespace haulaby
