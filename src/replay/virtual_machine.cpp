#include "replay/virtual_machine.hpp"

#include "console/forced_end.hpp"
#include "replay/run_end.hpp"

namespace haulaby {

VirtualMachine::VirtualMachine(const Script& script, std::ostream& out)
    : clock(script.startOfDay),
      transcript(out, clock),
      keys(clock, random, script.keys, &transcript),
      console(display, keys, clock, audio, &transcript),
      game(console, random) {
  transcript.watch(console.screen());
  keys.apply(script.atStart);
}

void playScript(const Script& script, std::ostream& out, const std::function<void(Game&)>& play) {
  VirtualMachine machine(script, out);
  try {
    play(machine.game);
  } catch (const ForcedEnd& end) {
    machine.transcript.end(end.what());
    return;
  }
  machine.transcript.end(kFarewell);
}

}  // namespace haulaby
