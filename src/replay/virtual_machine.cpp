#include "replay/virtual_machine.hpp"

#include "console/forced_end.hpp"
#include "replay/run_end.hpp"

namespace haulaby {

VirtualMachine::VirtualMachine(const Script& script, std::ostream& out)
    : clock(script.startOfDay), transcript(out, clock), keys(clock, random, script.keys, &transcript) {
  keys.apply(script.atStart);
}

void playScript(const Script& script, std::ostream& out, const std::function<void(const Ports&)>& play,
                const Transcript::ScreenWritten& onScreen) {
  VirtualMachine machine(script, out);
  machine.transcript.onScreenWritten(onScreen);
  try {
    play(machine.ports());
  } catch (const ForcedEnd& end) {
    machine.transcript.end(end.what());
    return;
  }
  machine.transcript.end(kFarewell);
}

}  // namespace haulaby
