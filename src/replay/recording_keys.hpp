#pragma once

#include <string>

#include "console/key_source.hpp"
#include "replay/script_writer.hpp"

namespace haulaby {

// A key source that passes everything on to the real one and tells the script writer what the game
// read: each key, and each read that found none. Before every wait it flushes the writer, so that a
// game ended during a wait (a closed terminal, Ctrl+C, a kill) keeps its script up to that moment.
// Keys dropped by a discard of type-ahead were never read and are not written: the replay types
// every key just in time instead. A discard, or a wait that no key can end, ends the directive the
// keys read so far go into: the game has moved on to its next question.
class RecordingKeys final : public KeySource {
 public:
  RecordingKeys(KeySource& keys, ScriptWriter& writer) : keys_(keys), writer_(writer) {}

  std::string pollKey() override;
  void discardTypeAhead() override;
  void waitUntil(double deadline, bool wakeOnKey) override;

 private:
  KeySource& keys_;
  ScriptWriter& writer_;
};

}  // namespace haulaby
