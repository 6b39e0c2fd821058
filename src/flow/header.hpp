#pragma once

#include "console/console.hpp"

namespace haulaby {

// Where a screen puts the header: the game's name at one column (with its version, or without),
// the author's line below it at another. The screens place it a column apart, as the game has them.
struct HeaderPlace {
  int nameColumn;
  int authorColumn;
  bool withVersion;
};

// Prints the header's two lines where the cursor is.
void printHeader(Console& c, HeaderPlace place);

}  // namespace haulaby
