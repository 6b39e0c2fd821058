#pragma once

#include <cstdint>

namespace haulaby {

// A plain ASCII lookalike of a code page 437 character, for a locale that cannot show the real one:
// box lines become "+", "-", "=" and "|", accented letters their base letter, blocks "#".
char cp437Lookalike(std::uint8_t byte);

}  // namespace haulaby
