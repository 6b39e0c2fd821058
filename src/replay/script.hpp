#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace haulaby {

// What a script sets going at one moment: values for the random queue, the strict switch and keys
// typed ahead. They take effect together, at the start or once the game has read a given key.
struct ScriptEffects {
  std::vector<float> randomValues;
  bool strict = false;
  std::vector<std::string> aheadKeys;

  bool empty() const { return randomValues.empty() && !strict && aheadKeys.empty(); }
};

// One key of a keys, line or key directive, in the game's form ("a", "\r", a zero and a scan code),
// or an idle directive: that many reads that find the keyboard queue empty find no key.
struct ScriptedKey {
  std::string key;
  int idleReads = 0;  // more than 0 for an idle directive, whose key is empty
  // The directive as written (without leading blanks) on the first key of a directive, else empty.
  std::string directive;
  bool firstOfDirective = false;
  // What the directives that follow take effect with, on the last key of a directive (on an idle
  // directive, once its last read is done).
  ScriptEffects after;
};

// A script held whole in memory: made by a program (the fuzz targets), or read by readScript.
// Scripts of any length are read a line at a time instead (script_feed.hpp).
struct Script {
  double startOfDay = 12 * 3600.0;  // wall-clock seconds since midnight when the run starts
  ScriptEffects atStart;
  std::vector<ScriptedKey> keys;
};

struct ScriptError {
  int line = 0;
  std::string message;  // e.g. "unknown directive 'kee'"
};

// Reads a whole script (UTF-8 text); gives the script or the first reason why it is unusable.
std::variant<Script, ScriptError> readScript(std::string_view text);

}  // namespace haulaby
