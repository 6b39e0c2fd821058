#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "replay/script.hpp"

namespace haulaby {

// What a script may hold, so that reading one takes bounded memory: a line of at most this many
// bytes (its line end not counted), a script of at most this many bytes, and at most this many keys
// typed ahead at one moment (the ahead directives between two key directives).
inline constexpr std::size_t kLongestScriptLine = std::size_t{1} << 20;
inline constexpr std::uint64_t kLargestScript = std::uint64_t{64} << 20;
inline constexpr std::size_t kMostKeysTypedAhead = 4096;

// One directive as the reader gives it, checked.
struct Directive {
  enum class Kind { Clock, Random, Strict, Idle, Keys };
  Kind kind = Kind::Keys;
  // The line as written, without its leading blanks: the screen before a key directive is named by it.
  std::string written;
  double startOfDay = 0;      // clock: seconds since midnight
  std::vector<float> values;  // random
  int idleReads = 0;          // idle
  // keys, line and key, and their ahead forms: what follows the directive's word, which its keys
  // come from, and whether they are names (key) or typed text (keys, line: Enter after the text).
  bool ahead = false;
  bool named = false;
  bool enterAfter = false;
  std::string keyText;
};

// The keys of a key directive, one at a time as they are asked for, in the game's form ("a", "\r",
// a zero and a scan code). The directive is a checked one.
class DirectiveKeys {
 public:
  explicit DirectiveKeys(const Directive& directive) : directive_(&directive), rest_(directive.keyText) {}
  // The next key, or nothing when the directive has typed them all.
  std::optional<std::string> next();

 private:
  const Directive* directive_;
  std::string_view rest_;
  bool enterTyped_ = false;
};

// Reads a script one directive at a time, from any stream: a file, standard input, a recording
// being written. Blank and comment lines are passed over. Reading stops at the first reason why the
// script is unusable, a line or a script beyond its limit among them.
class ScriptReader {
 public:
  struct End {};
  explicit ScriptReader(std::istream& in) : in_(in) {}

  // The next directive; End at the end of the input; or why the script is unusable, with its line.
  std::variant<Directive, End, ScriptError> next();

  // The number of the last line read (from 1), and the bytes read up to its end: where reading
  // stopped, for a caller that goes on from there.
  int line() const { return line_; }
  std::uint64_t bytesRead() const { return bytesRead_; }
  // The input ended in the middle of the last line read, which had no line end: a recording whose
  // writer was cut off may end so. Its directive is read all the same; the caller decides.
  bool lastLineCut() const { return lastLineCut_; }

 private:
  // The next line into line_ (false at the end of the input), or the error of a line or a script
  // beyond its limit.
  std::variant<bool, ScriptError> nextLine();
  std::optional<std::string> readDirective(std::string_view line, Directive& directive);
  std::optional<std::string> readKeys(std::string_view word, std::string_view rest, Directive& directive);

  std::istream& in_;
  // Read from the stream and not yet taken into a line: block_[blockStart_, blockEnd_). Not zeroed
  // first, which a replay under node would feel.
  std::unique_ptr<char[]> block_;
  std::size_t blockStart_ = 0;
  std::size_t blockEnd_ = 0;
  std::string lineText_;
  int line_ = 0;
  std::uint64_t bytesRead_ = 0;
  bool lastLineCut_ = false;
  bool ended_ = false;
  bool keyDirectiveSeen_ = false;    // a key directive that types a key, or an idle
  std::size_t keysTypedAhead_ = 0;  // since the last key directive
};

// Reads the whole script from `in` and says why it is unusable, or nothing when it can be played.
std::optional<ScriptError> checkScript(std::istream& in);

}  // namespace haulaby
