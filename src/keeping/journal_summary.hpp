#pragma once

#include <string>
#include <string_view>

namespace haulaby {

// What the offer page says of a kept journal: where its game stood when it was cut short (see
// WhereItStood), or why it cannot go on here: it does not play the same (see JournalDifference), it
// cannot be read, or its game had ended.
struct JournalSummary {
  std::string stood;
  std::string problem;  // empty when the game can go on
};

// Plays the journal as continuing would, on a machine of its own, unseen and on the virtual clock,
// up to the next key the game waits for after the journal's last: the screen the player last saw.
// As fast as a replay.
JournalSummary describeJournal(std::string_view text);

}  // namespace haulaby
