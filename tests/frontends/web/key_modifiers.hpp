#pragma once
// The modifier states that the web front end's tests press keys with.
#include "pc/pc_keys.hpp"

namespace haulaby::test {

inline constexpr pc::KeyModifiers kNone{};
inline constexpr pc::KeyModifiers kShift{false, false, true, false};
inline constexpr pc::KeyModifiers kCtrl{true, false, false, false};
inline constexpr pc::KeyModifiers kAlt{false, true, false, false};

}  // namespace haulaby::test
