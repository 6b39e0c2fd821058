/*
 * Replays a journal through CatchUp and, from the hand-over on, records the live game into the
 * same journal.
 */
#include "keeping/continue_journal.hpp"

#include "console/forced_end.hpp"
#include "flow/play_game.hpp"
#include "keeping/catch_up.hpp"
#include "keeping/journal_notes.hpp"
#include "keeping/where_it_stood.hpp"

namespace haulaby {

std::optional<JournalDifference> continueJournal(HeldJournal& held, const Journal& journal, const Ports& machine,
                                                 JournalRecorder::Stopped stopped) {
  // Declared before catchUp so that it is destroyed after it: catchUp keeps the ports this
  // recorder gives.
  std::optional<JournalRecorder> recorder;
  WhereItStood where;
  CatchUp catchUp(journal, machine, where, [&]() -> Ports {
    if (journal.notes.keptLength == 0) {
      held.truncate(0);
      recorder.emplace(held, machine, journalHead(), stopped);
    } else {
      held.truncate(journal.notes.keptLength);
      // Ends an unfinished last line, so that what the recorder adds starts on its own line.
      if (!journal.notes.keptEndsLine) held.write("\n");
      recorder.emplace(held, machine, ScriptWriter::Continuation{}, stopped);
    }
    return recorder->ports();
  });
  try {
    playObservedGame(catchUp.ports(), where);
  } catch (const ForcedEnd&) {
    // A stored difference marks an end forced by the catch-up itself; any other goes on to the
    // caller.
    if (catchUp.difference()) return catchUp.difference();
    throw;
  }
  return std::nullopt;
}

}  // namespace haulaby
