#include "keeping/continue_journal.hpp"

#include "console/forced_end.hpp"
#include "flow/play_game.hpp"
#include "keeping/catch_up.hpp"
#include "keeping/journal_notes.hpp"
#include "keeping/where_it_stood.hpp"

namespace haulaby {

std::optional<JournalDifference> continueJournal(HeldJournal& held, const Journal& journal, const Ports& machine,
                                                 JournalRecorder::Stopped stopped, const Recording* recording) {
  // The recording's recorder stands between the machine and the journal's, so that both see each key.
  std::optional<JournalRecorder> recordingRecorder;
  std::optional<JournalRecorder> recorder;
  WhereItStood where;
  CatchUp catchUp(journal, machine, where, [&]() -> Ports {
    const bool fromTheStart = journal.notes.keptLength == 0;
    if (fromTheStart) {
      held.truncate(0);
    } else {
      held.truncate(journal.notes.keptLength);
      if (!journal.notes.keptEndsLine) held.write("\n");
    }
    if (recording != nullptr) {
      if (fromTheStart) {
        recordingRecorder.emplace(recording->file, machine, recordingHead(), recording->stopped);
      } else {
        recording->file.write(held.text());
        recordingRecorder.emplace(recording->file, machine, ScriptWriter::Continuation{}, recording->stopped);
      }
    }
    const Ports under = recordingRecorder ? recordingRecorder->ports() : machine;
    if (fromTheStart) {
      recorder.emplace(held, under, journalHead(), stopped);
    } else {
      recorder.emplace(held, under, ScriptWriter::Continuation{}, stopped);
    }
    return recorder->ports();
  });
  try {
    playObservedGame(catchUp.ports(), where);
  } catch (const ForcedEnd&) {
    if (catchUp.difference()) return catchUp.difference();
    throw;
  }
  return std::nullopt;
}

}  // namespace haulaby
