#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace haulaby {

// The names of keys in a script's key directive: the PC's extended keys (Up, F1, CtrlLeft, and ScanN
// for any scan code N from 1 to 255), and the control characters (Enter, Esc, Tab, CtrlA..CtrlZ,
// Ctrl\ Ctrl] Ctrl^ Ctrl_). Names are case-sensitive.

// The key a name stands for, in the game's form, or nothing for an unknown name.
std::optional<std::string> keyForName(std::string_view name);

// The name a script writes for an extended key or a control character, or nothing for a key that
// a keys text types as it is. keyForName(*nameForKey(k)) == k for every key that has a name.
std::optional<std::string> nameForKey(std::string_view key);

}  // namespace haulaby
