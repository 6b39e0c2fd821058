/*
 * Gives the keys that reads are compared with as strings, built once from the PC key table at
 * program start. A key read from the queue is matched whole against these values, or by its first
 * character once its length is known to be one, as the line editor does.
 */
#pragma once

#include <string>
#include <string_view>

#include "pc/pc_keys.hpp"

namespace haulaby::keys {

// The keys the game names, as the PC's one table of keys gives them: ordinary keys are their
// character, control keys their control character, extended keys a zero character and the scan code.
inline const std::string Enter = pc::keyFor(pc::usage::kEnter);
// The line editor tests this and the other control keys below by element [0], so each must stay
// exactly one character long.
inline const std::string Escape = pc::keyFor(pc::usage::kEscape);
inline const std::string Backspace = pc::keyFor(pc::usage::kBackspace);
inline const std::string Tab = pc::keyFor(pc::usage::kTab);
inline const std::string Space = " ";
// Must differ from Enter, which ends a line, while this one only beeps there.
inline const std::string CtrlEnter = pc::keyFor(pc::usage::kEnter, {.ctrl = true});
inline const std::string CtrlB = pc::keyFor(pc::usage::letter('B'), {.ctrl = true});
inline const std::string CtrlF = pc::keyFor(pc::usage::letter('F'), {.ctrl = true});
inline const std::string CtrlK = pc::keyFor(pc::usage::letter('K'), {.ctrl = true});
inline const std::string CtrlL = pc::keyFor(pc::usage::letter('L'), {.ctrl = true});

// The leading zero is part of the string, so taken as a C string the key would look empty.
inline std::string extended(unsigned char scanCode) { return pc::extendedKey(scanCode); }
inline bool isExtended(std::string_view key) { return pc::isExtendedKey(key); }

// Compare both characters: the scan code of Left, 75, is also the letter K.
inline const std::string Up = pc::keyFor(pc::usage::kUp);
inline const std::string Down = pc::keyFor(pc::usage::kDown);
inline const std::string Left = pc::keyFor(pc::usage::kLeft);
inline const std::string Right = pc::keyFor(pc::usage::kRight);
inline const std::string Home = pc::keyFor(pc::usage::kHome);
inline const std::string End = pc::keyFor(pc::usage::kEnd);
inline const std::string PageUp = pc::keyFor(pc::usage::kPageUp);
inline const std::string PageDown = pc::keyFor(pc::usage::kPageDown);
inline const std::string Insert = pc::keyFor(pc::usage::kInsert);
inline const std::string Delete = pc::keyFor(pc::usage::kDelete);
inline const std::string CtrlHome = pc::keyFor(pc::usage::kHome, {.ctrl = true});
inline const std::string CtrlEnd = pc::keyFor(pc::usage::kEnd, {.ctrl = true});
inline const std::string CtrlLeft = pc::keyFor(pc::usage::kLeft, {.ctrl = true});
inline const std::string CtrlRight = pc::keyFor(pc::usage::kRight, {.ctrl = true});
// F1..F12.
inline std::string function(int n) { return pc::keyFor(pc::usage::function(n)); }

}  // namespace haulaby::keys
