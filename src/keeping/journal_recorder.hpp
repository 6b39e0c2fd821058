#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/console_events.hpp"
#include "console/console_events_list.hpp"
#include "console/ports.hpp"
#include "keeping/held_journal.hpp"
#include "keeping/journal_stream.hpp"
#include "replay/recording_keys.hpp"
#include "replay/recording_random.hpp"
#include "replay/script_writer.hpp"

namespace haulaby {

// A machine's ports with a journal around them: a game played on ports() writes itself into the
// journal as it goes, as a replay script (see ScriptWriter) with the notes of journal_notes.hpp: every
// seeding, and the screen before each key directive. Each key the game reads is in the journal, and
// durable there, before the game acts on it. When the journal fails, `stopped` is told at once why,
// in one line, and the game goes on unwritten. The script is finished when the recorder goes.
class JournalRecorder {
 public:
  using Stopped = std::function<void(const std::string& why)>;

  // A new game: the journal starts with `head` (journalHead(), say), the wall-clock time and strict.
  JournalRecorder(HeldJournal& journal, const Ports& ports, std::string_view head, Stopped stopped = {});
  // A game that goes on: written after what the journal holds, which must end with a whole line.
  JournalRecorder(HeldJournal& journal, const Ports& ports, ScriptWriter::Continuation, Stopped stopped = {});
  ~JournalRecorder();
  JournalRecorder(const JournalRecorder&) = delete;
  JournalRecorder& operator=(const JournalRecorder&) = delete;

  Ports ports() { return {real_.display, keys_, real_.clock, real_.audio, random_, &events_}; }

 private:
  // Keeps the screen of the console that reports, for the notes.
  class ScreenWatch final : public ConsoleEvents {
   public:
    void consoleOpened(const Screen& screen) override { screen_ = &screen; }
    void consoleClosing(const Screen&) override { screen_ = nullptr; }
    const Screen* screen() const { return screen_; }

   private:
    const Screen* screen_ = nullptr;
  };

  // Makes each key durable before the game has it, and tells of a failure once.
  class DurableKeys final : public KeySource {
   public:
    explicit DurableKeys(JournalRecorder& recorder) : recorder_(recorder) {}
    std::string pollKey() override;
    void discardTypeAhead() override;
    void waitUntil(double deadline, bool wakeOnKey) override;

   private:
    JournalRecorder& recorder_;
  };

  // Writes each seeding as a note, so that a continued game seeds as the game did.
  class NotedSeeds final : public RandomSource {
   public:
    explicit NotedSeeds(JournalRecorder& recorder) : recorder_(recorder) {}
    float next() override { return recorder_.recordingRandom_.next(); }
    void seed(std::int16_t value) override;

   private:
    JournalRecorder& recorder_;
  };

  // `head` null: a game that goes on.
  JournalRecorder(HeldJournal& journal, const Ports& ports, const std::string_view* head, Stopped stopped);
  void tellIfStopped();

  HeldJournal& journal_;
  Ports real_;
  Stopped stopped_;
  bool told_ = false;
  JournalStream out_;
  ScreenWatch screen_;
  ConsoleEventsList events_;
  ScriptWriter writer_;
  RecordingKeys recordingKeys_;
  RecordingRandom recordingRandom_;
  DurableKeys keys_{*this};
  NotedSeeds random_{*this};
};

}  // namespace haulaby
