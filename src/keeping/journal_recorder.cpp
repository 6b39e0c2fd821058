/*
 * Wraps a machine's ports so that a game played on them writes a replay script into a held
 * journal. Keys and random draws pass through recording wrappers built on one ScriptWriter, whose
 * text gathers in out_ until a flush hands it to the journal. The outer wrappers, which the game
 * sees, sync the journal after a key, note the seedings and report a failure.
 */
#include "keeping/journal_recorder.hpp"

#include "keeping/journal_notes.hpp"

namespace haulaby {

JournalRecorder::JournalRecorder(HeldJournal& journal, const Ports& ports, std::string_view head, Stopped stopped)
    : JournalRecorder(journal, ports, &head, std::move(stopped)) {}

JournalRecorder::JournalRecorder(HeldJournal& journal, const Ports& ports, ScriptWriter::Continuation,
                                 Stopped stopped)
    : JournalRecorder(journal, ports, nullptr, std::move(stopped)) {}

JournalRecorder::JournalRecorder(HeldJournal& journal, const Ports& ports, const std::string_view* head,
                                 Stopped stopped)
    : journal_(journal),
      real_(ports),
      stopped_(std::move(stopped)),
      out_(journal),
      writer_(head != nullptr ? ScriptWriter(out_, *head, ports.clock.timeOfDay())
                   : ScriptWriter(out_, ScriptWriter::Continuation{})),
      recordingKeys_(ports.keys, writer_),
      recordingRandom_(ports.random, writer_) {
  events_.add(&screen_);
  events_.add(ports.events);
  writer_.noteEachKeyDirective([this] { return screen_.screen() != nullptr ? screenNote(*screen_.screen()) : ""; });
  // A journal may have failed before the game reads its first key, so that is told here already.
  tellIfStopped();
}

JournalRecorder::~JournalRecorder() {
  // The script is finished first, so that the sync also covers what finishing writes to the
  // journal.
  writer_.finish();
  journal_.makeDurable();
}

void JournalRecorder::tellIfStopped() {
  if (told_ || journal_.failure().empty()) return;
  // Set before the call, so that the callback runs at most once.
  told_ = true;
  if (stopped_) stopped_(journal_.failure());
}

std::string JournalRecorder::DurableKeys::pollKey() {
  std::string key = recorder_.recordingKeys_.pollKey();
  // The key was written (and handed on) as it was read; now it is on the disk, before the game acts.
  if (!key.empty()) recorder_.journal_.makeDurable();
  recorder_.tellIfStopped();
  return key;
}

void JournalRecorder::DurableKeys::discardTypeAhead() { recorder_.recordingKeys_.discardTypeAhead(); }

// What could not be written before the wait is told before it, while the player still looks.
void JournalRecorder::DurableKeys::waitUntil(double deadline, bool wakeOnKey) {
  recorder_.writer_.flush();
  recorder_.tellIfStopped();
  recorder_.recordingKeys_.waitUntil(deadline, wakeOnKey);
}

void JournalRecorder::NotedSeeds::seed(std::int16_t value) {
  // The note goes ahead of the seeding, and so ahead of the draws that follow from it.
  recorder_.writer_.comment(seedNote(value));
  recorder_.recordingRandom_.seed(value);
}

}  // namespace haulaby
