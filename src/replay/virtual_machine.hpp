#pragma once

#include <functional>
#include <ostream>

#include "console/audio_out.hpp"
#include "console/ports.hpp"
#include "replay/script.hpp"
#include "replay/script_feed.hpp"
#include "replay/scripted_random.hpp"
#include "replay/transcript.hpp"
#include "replay/virtual_clock.hpp"
#include "replay/virtual_display.hpp"
#include "replay/virtual_keys.hpp"

namespace haulaby {

// The ports a script plays on: virtual clock, scripted keys and random values, a silent speaker whose
// requests go to the transcript. The effects that stand before the script's first key directive are
// in force from the start; the keys come from the feed as the game reads them. It is the keyboard's
// listener: a directive's first key shows a screen in the transcript, and random values and strict
// go to the random source.
struct VirtualMachine final : private ScriptListener {
  VirtualMachine(ScriptFeed& feed, std::ostream& out);
  VirtualMachine(const VirtualMachine&) = delete;
  VirtualMachine& operator=(const VirtualMachine&) = delete;

  Ports ports() { return {display, keys, clock, audio, random, &transcript}; }

  VirtualClock clock;
  ScriptedRandom random;
  Transcript transcript;
  VirtualKeys keys;
  VirtualDisplay display;
  SilentAudio audio;

 private:
  void directiveBegins(std::string_view directive) override { transcript.directiveBegins(directive); }
  void effectsBegin(const ScriptEffects& effects) override;
};

// Plays the script on a fresh virtual machine with `play` as the program over its ports, and writes
// the whole transcript to `out`, end line included; `onScreen`, when given, sees every screen as it is
// written. An end forced by the script (out of keys, out of random values) is a normal end of the run;
// any other exception (UnusableScript from a feed not checked first among them) is a fault and passes
// through.
void playScript(ScriptFeed& feed, std::ostream& out, const std::function<void(const Ports&)>& play,
                const Transcript::ScreenWritten& onScreen = {});
// The same for a script held whole.
void playScript(const Script& script, std::ostream& out, const std::function<void(const Ports&)>& play,
                const Transcript::ScreenWritten& onScreen = {});

}  // namespace haulaby
