#pragma once

#include <optional>

#include "console/ports.hpp"
#include "keeping/held_journal.hpp"
#include "keeping/journal_difference.hpp"
#include "keeping/journal_reading.hpp"
#include "keeping/journal_recorder.hpp"

namespace haulaby {

// Continues the game of the journal in `held` (its text read as `journal`) on the machine's ports:
// caught up (see CatchUp), then played on live and written on into the same journal, from the end
// of its last key (what followed it, the game writes again as it goes on; a journal without a key
// starts again from its head). Returns at the farewell; or, when the journal does not play the same
// here, its difference, with the game never shown and the journal as it was. An end forced from
// outside passes through. `stopped` is told when the journal stops being written.
std::optional<JournalDifference> continueJournal(HeldJournal& held, const Journal& journal, const Ports& machine,
                                                 JournalRecorder::Stopped stopped = {});

}  // namespace haulaby
