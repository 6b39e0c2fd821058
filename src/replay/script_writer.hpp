#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace haulaby {

// Writes a replay script of a game as it is played, for haulaby-replay to play it again screen for
// screen: a comment, the wall-clock time at the start, strict, and then, in the order they happened,
// every random value drawn, every key the game read, and the reads that found no key. Everything is
// written to the stream as it comes; flush() hands it on, so that a game cut short keeps its script
// up to that moment.
//
// Keys go into `keys` directives (an Enter ends one, as "\r", and so does endDirective()); extended
// keys and control characters
// into `key` directives by name; values into `random` lines of a few values each; a run of reads that
// found nothing into `idle N`, written when the run ends (at the next key read, or at finish()).
class ScriptWriter {
 public:
  // Writes the head. `timeOfDay` is the wall clock in seconds since midnight.
  ScriptWriter(std::ostream& out, std::string_view comment, double timeOfDay);
  // Goes on with a script whose head and earlier lines are written already (a kept game continued):
  // it writes nothing of its own until the game reads or draws.
  struct Continuation {};
  ScriptWriter(std::ostream& out, Continuation) : out_(out) {}
  ScriptWriter(const ScriptWriter&) = delete;
  ScriptWriter& operator=(const ScriptWriter&) = delete;
  ~ScriptWriter() { finish(); }

  // The game read this key; flushes.
  void keyRead(const std::string& key);
  // The game read the keyboard and found nothing.
  void nothingRead();
  // The game now waits for a key without a deadline. A read that found nothing just before it is
  // not written: with nothing done in between, the replay's read finds the key at once, and a wait
  // without a deadline measures no time, so the game goes the same way.
  void waitForKeyWithoutDeadline();
  // The keys read so far answer what the game asked: the next key starts a directive of its own, so
  // that the replay shows the screen before it. Said at a discard of type-ahead and at a wait that
  // no key can end (a pause, a tone), where the game moves on to something new.
  void endDirective() { closeKeyLine(); }
  // The game drew this value (0 <= value < 1).
  void randomDrawn(float value);
  // A comment line of its own ("# " and the text), for what a reader that knows it may check.
  void comment(std::string_view text);
  // From now on, just before each keys or key directive begins, the text `note` gives (when not
  // empty) as a comment line: a check of the game's state at the moment the game read that key.
  void noteEachKeyDirective(std::function<std::string()> note) { note_ = std::move(note); }

  void flush() { out_.flush(); }
  // Writes the idle count still open, ends the last line and flushes. Nothing is written after it.
  void finish();
  // Whether everything written so far reached the stream.
  bool good() const { return out_.good(); }

 private:
  enum class Line { None, Keys, Named, Random };
  void open(Line kind, std::string_view directive);
  void closeLine();
  void closeKeyLine();
  void writeIdle();

  std::ostream& out_;
  Line line_ = Line::None;
  int valuesOnLine_ = 0;
  int idleReads_ = 0;
  bool lastWasNothingRead_ = false;
  bool finished_ = false;
  std::function<std::string()> note_;
};

// A random value as a script writes it: plain decimal, nine significant digits (enough to give back
// the same single-precision value), no trailing zeros ("0.5", "0.000123456791", "0").
std::string formatRandomValue(float value);

}  // namespace haulaby
