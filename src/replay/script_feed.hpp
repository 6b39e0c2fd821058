#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>

#include "replay/script.hpp"
#include "replay/script_reader.hpp"

namespace haulaby {

// Where the virtual keyboard takes its scripted keys from, one at a time as the game asks for them.
class KeyFeed {
 public:
  virtual ~KeyFeed() = default;
  // The next scripted key or idle directive, with what takes effect once the game has read it;
  // nothing when the script has no more.
  virtual std::optional<ScriptedKey> nextKey() = 0;
};

// A script as the virtual machine plays it: what holds from the start, then its keys.
class ScriptFeed : public KeyFeed {
 public:
  // The wall clock when the run starts, in seconds since midnight.
  virtual double startOfDay() const = 0;
  // What the directives before the first key directive put into force at the start; asked once.
  virtual ScriptEffects opening() = 0;
};

// A script found unusable while it was being played (a feed that was not checked first).
class UnusableScript : public std::runtime_error {
 public:
  explicit UnusableScript(ScriptError error) : std::runtime_error(error.message), error_(std::move(error)) {}
  const ScriptError& error() const { return error_; }

 private:
  ScriptError error_;
};

// A script read from its reader as the game asks for keys: the opening at once, then one key
// directive ahead of the game (to know what takes effect after a directive's last key). Its memory
// stays within a line or two and the effects between two keys, whatever the length of the script.
// Throws UnusableScript where the script is unusable.
class ScriptStream final : public ScriptFeed {
 public:
  // Reads the directives up to the first key directive.
  explicit ScriptStream(ScriptReader& reader);

  double startOfDay() const override { return startOfDay_; }
  ScriptEffects opening() override { return std::move(opening_); }
  std::optional<ScriptedKey> nextKey() override;

 private:
  // Reads on to the next key directive that types a key (or idle), into current_ (none at the end of
  // the script); the effects met on the way go to `effects`.
  void readUpToKeys(ScriptEffects& effects);

  ScriptReader& reader_;
  double startOfDay_ = 12 * 3600.0;
  ScriptEffects opening_;
  std::optional<Directive> current_;  // the key directive being typed
  std::optional<DirectiveKeys> keys_;
  std::optional<std::string> nextOfCurrent_;  // its next key, read ahead to know which is the last
  bool firstOfCurrent_ = true;
};

// A script held whole in memory (made by a program, or read by readScript), fed key by key.
class HeldScript final : public ScriptFeed {
 public:
  explicit HeldScript(const Script& script) : script_(script) {}

  double startOfDay() const override { return script_.startOfDay; }
  ScriptEffects opening() override { return script_.atStart; }
  std::optional<ScriptedKey> nextKey() override;

 private:
  const Script& script_;
  std::size_t next_ = 0;
};

}  // namespace haulaby
