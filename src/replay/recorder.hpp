#pragma once

#include <ostream>
#include <string_view>

#include "console/ports.hpp"
#include "replay/recording_keys.hpp"
#include "replay/recording_random.hpp"
#include "replay/script_writer.hpp"

namespace haulaby {

// A machine's ports with a recorder around the keys and the random source: a game played on ports()
// writes its replay script to `out` as it goes (see ScriptWriter). The wall-clock time at the start
// comes from the ports' clock. The script is finished when the recorder goes, however the game ended.
class Recorder {
 public:
  Recorder(std::ostream& out, std::string_view comment, const Ports& ports)
      : real_(ports),
        writer_(out, comment, ports.clock.timeOfDay()),
        keys_(ports.keys, writer_),
        random_(ports.random, writer_) {}
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  Ports ports() { return {real_.display, keys_, real_.clock, real_.audio, random_, real_.events}; }
  ScriptWriter& writer() { return writer_; }

 private:
  Ports real_;
  ScriptWriter writer_;
  RecordingKeys keys_;
  RecordingRandom random_;
};

}  // namespace haulaby
