#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/clock.hpp"
#include "console/screen.hpp"
#include "flow/play_game.hpp"
#include "keeping/file_journal_store.hpp"
#include "keeping/journal_notes.hpp"
#include "keeping/journal_recorder.hpp"
#include "keeping/memory_journal.hpp"
#include "replay/script.hpp"
#include "replay/script_reading.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby::test {

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A script of tests/scripts and its expected transcript.
inline std::string scriptText(const std::string& name) { return fileText(HAULABY_SCRIPTS "/" + name + ".script"); }
inline std::string expectedTranscript(const std::string& name) {
  return fileText(HAULABY_SCRIPTS "/" + name + ".expected");
}

// The keys of a calm game on the middle route, its legs at 55, whose draws all come from the game's
// own generator.
inline std::string calmGame(int legs) {
  std::string text = "keys \\s\nline no\nkeys 2\nline 40000\nkeys n\nkeys m\n";
  for (int leg = 0; leg < legs; ++leg) text += "line 55\n";
  return text;
}

// The store of journals in the state folder `stateHome`.
inline std::unique_ptr<FileJournalStore> storeIn(const std::string& stateHome) {
  auto opening = openFileJournalStore(stateHome.c_str(), nullptr);
  if (const auto* failure = std::get_if<std::string>(&opening)) {
    ADD_FAILURE() << *failure;
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<FileJournalStore>>(opening));
}

// The names in a folder, in order.
inline std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The journal of the game that this script plays on the virtual machine, and its transcript.
struct Journaled {
  std::string journal;
  std::string transcript;
};
inline Journaled journalOf(const std::string& script) {
  MemoryJournal journal;
  std::ostringstream transcript;
  playScript(read(script), transcript, [&](const Ports& ports) {
    JournalRecorder recorder(journal, ports, journalHead());
    playGame(recorder.ports());
  });
  return {journal.text(), transcript.str()};
}

// The offset just after line `number` (from 1).
inline std::size_t endOfLine(const std::string& text, int number) {
  std::size_t offset = 0;
  for (int line = 0; line < number; ++line) offset = text.find('\n', offset) + 1;
  return offset;
}

// Every random value of a script, in the order the game takes them.
inline std::vector<float> valuesOf(const Script& script) {
  std::vector<float> values = script.atStart.randomValues;
  for (const ScriptedKey& key : script.keys) values.insert(values.end(), key.after.randomValues.begin(), key.after.randomValues.end());
  return values;
}

// The keys of a script from key `first` on (idle directives count as no key), with what follows them.
inline std::vector<ScriptedKey> keysFrom(const Script& script, std::size_t first) {
  std::size_t read = 0;
  std::size_t i = 0;
  while (i < script.keys.size() && (read < first || script.keys[i].idleReads > 0)) {
    if (script.keys[i].idleReads == 0) ++read;
    ++i;
  }
  return {script.keys.begin() + static_cast<std::ptrdiff_t>(i), script.keys.end()};
}

// How many keys the script's key directives hold, directive by directive, summed.
inline std::vector<std::size_t> keysThroughEachDirective(const Script& script) {
  std::vector<std::size_t> through;
  std::size_t read = 0;
  for (const ScriptedKey& key : script.keys) {
    if (key.idleReads > 0) continue;
    if (key.firstOfDirective && read > 0) through.push_back(read);
    ++read;
  }
  if (read > 0) through.push_back(read);
  return through;
}

// A clock that asks another one, named once it exists.
struct LateClock final : Clock {
  Clock* clock = nullptr;
  double now() override { return clock->now(); }
  double timeOfDay() override { return clock->timeOfDay(); }
};

// A display that keeps what it was shown last.
struct ShownDisplay final : Display {
  void present(const Screen& screen, CursorShape cursor) override {
    shown = screen;
    shape = cursor;
    ++presentations;
  }
  Screen shown;
  CursorShape shape = CursorShape::Hidden;
  int presentations = 0;
};

// The rows of a screen as text, one line each.
inline std::string screenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) text += screen.rowText(row) + "\n";
  return text;
}

}  // namespace haulaby::test
