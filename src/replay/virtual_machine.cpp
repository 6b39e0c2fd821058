/*
 * Wires the virtual devices together, runs the program on them and writes the end line that fits
 * how it stopped. A held script is wrapped as a feed, so both overloads take one path.
 */
#include "replay/virtual_machine.hpp"

#include "console/forced_end.hpp"
#include "replay/run_end.hpp"

namespace haulaby {

VirtualMachine::VirtualMachine(ScriptFeed& feed, std::ostream& out)
    : clock(feed.startOfDay()), transcript(out, clock), keys(clock, this, &feed) {
  keys.endWhenOnlyIdleIsLeft();
  // Calls back into effectsBegin(), so the opening random values are queued before the program's
  // first draw.
  keys.apply(feed.opening());
}

void VirtualMachine::effectsBegin(const ScriptEffects& effects) {
  random.append(effects.randomValues);
  if (effects.strict) random.makeStrict();
}

void playScript(const Script& script, std::ostream& out, const std::function<void(const Ports&)>& play,
                const Transcript::ScreenWritten& onScreen) {
  HeldScript held(script);
  playScript(held, out, play, onScreen);
}

void playScript(ScriptFeed& feed, std::ostream& out, const std::function<void(const Ports&)>& play,
                const Transcript::ScreenWritten& onScreen) {
  // Stands outside the try, so the transcript outlives the unwinding and can still write the end.
  VirtualMachine machine(feed, out);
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
