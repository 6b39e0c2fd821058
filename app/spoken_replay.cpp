#include "spoken_replay.hpp"

#include "flow/play_game.hpp"
#include "replay/virtual_machine.hpp"
#include "telling/line_writer.hpp"
#include "telling/told_ports.hpp"

namespace haulaby {

void writeSpokenStream(const Script& script, std::ostream& out) {
  // The transcript is still written, to a stream that keeps nothing: the run is the replay's own.
  std::ostream nowhere(nullptr);
  LineWriter writer(out);
  playScript(script, nowhere, [&writer](const Ports& ports) {
    ToldPorts told(ports, writer);
    playGame(told.ports());
  });
}

}  // namespace haulaby
