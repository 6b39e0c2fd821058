#pragma once

#include <string_view>

namespace haulaby {

// How a replay ends, as the transcript's last line names it ("=== end: out of keys"). The two
// forced ends travel as the reason of a ForcedEnd.
inline constexpr std::string_view kFarewell = "farewell";
inline constexpr std::string_view kOutOfKeys = "out of keys";
inline constexpr std::string_view kOutOfRandomValues = "out of random values";

}  // namespace haulaby
