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
    // A journal without a key starts again from its head; any other is written on after its last key.
    const bool fromTheStart = journal.notes.keptLength == 0;
    held.truncate(journal.notes.keptLength);
    if (!fromTheStart && !journal.notes.keptEndsLine) held.write("\n");
    const auto writeOn = [fromTheStart](std::optional<JournalRecorder>& into, HeldJournal& file, const Ports& ports,
                                        std::string_view head, const JournalRecorder::Stopped& told) {
      if (fromTheStart) {
        into.emplace(file, ports, head, told);
      } else {
        into.emplace(file, ports, ScriptWriter::Continuation{}, told);
      }
    };
    if (recording != nullptr) {
      if (!fromTheStart) recording->file.write(held.text());
      writeOn(recordingRecorder, recording->file, machine, recordingHead(), recording->stopped);
    }
    writeOn(recorder, held, recordingRecorder ? recordingRecorder->ports() : machine, journalHead(), stopped);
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
