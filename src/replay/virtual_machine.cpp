#include "replay/virtual_machine.hpp"

#include "console/forced_end.hpp"
#include "replay/run_end.hpp"

namespace haulaby {

VirtualMachine::VirtualMachine(const Script& script, std::ostream& out)
    : clock(script.startOfDay), transcript(out, clock), keys(clock, this) {
  for (const ScriptedKey& key : script.keys) keys.script(key);
  keys.apply(script.atStart);
}

void VirtualMachine::effectsBegin(const ScriptEffects& effects) {
  random.append(effects.randomValues);
  if (effects.strict) random.makeStrict();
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
