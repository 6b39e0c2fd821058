#pragma once

#include <cstddef>
#include <string>

namespace haulaby {

// Where a journal stops playing as it did when it was written: a random draw, the number of draws
// between two keys, or a screen check that does not hold here.
struct JournalDifference {
  int line = 0;              // the journal's line where it shows
  std::size_t keysRead = 0;  // the keys the game had read by then
  std::string where;         // where the game stood then ("Tuesday 3 PM, 1234 miles to go")
  std::string what;          // "a random draw differs"
  std::string writer;        // the program that wrote the journal, when another than this one
};

// The difference in one line: "differs after key 123 (Tuesday 3 PM, 1234 miles to go), line 456: a random
// draw differs", and who wrote the journal when it was another program or version.
std::string describeDifference(const JournalDifference& difference);

}  // namespace haulaby
