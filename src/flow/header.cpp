/*
 * Prints the name and author lines at the columns the caller chose; the version, when wanted,
 * starts at column 65 whatever the name column is.
 */
#include "flow/header.hpp"

namespace haulaby {

void printHeader(Console& c, HeaderPlace place) {
  if (place.withVersion) {
    c.printLine({tab(place.nameColumn), "Haulaby", tab(65), "Version 4.0"});
  } else {
    c.printLine({tab(place.nameColumn), "Haulaby"});
  }
  c.printLine({tab(place.authorColumn), "By: QUENNIMORE"});
}

}  // namespace haulaby
