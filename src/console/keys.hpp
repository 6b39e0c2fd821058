#pragma once

#include <string>
#include <string_view>

namespace haulaby::keys {

// Ordinary keys are their character; control keys are their control character.
inline const std::string Enter = "\r";
inline const std::string Escape = "\x1b";
inline const std::string Backspace = "\b";
inline const std::string Tab = "\t";
inline const std::string Space = " ";
inline const std::string CtrlEnter = "\n";
inline const std::string CtrlB = "\x02";
inline const std::string CtrlF = "\x06";
inline const std::string CtrlK = "\x0b";
inline const std::string CtrlL = "\x0c";

// Extended keys: a zero character and the PC scan code.
inline std::string extended(unsigned char scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }
inline const std::string Up = extended(72);
inline const std::string Down = extended(80);
inline const std::string Left = extended(75);
inline const std::string Right = extended(77);
inline const std::string Home = extended(71);
inline const std::string End = extended(79);
inline const std::string PageUp = extended(73);
inline const std::string PageDown = extended(81);
inline const std::string Insert = extended(82);
inline const std::string Delete = extended(83);
inline const std::string CtrlHome = extended(119);
inline const std::string CtrlEnd = extended(117);
inline const std::string CtrlLeft = extended(115);
inline const std::string CtrlRight = extended(116);
// F1..F10 are scan codes 59..68.
inline std::string function(int n) { return extended(static_cast<unsigned char>(58 + n)); }

inline bool isExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }

}  // namespace haulaby::keys
