/*
 * Turns a script into single keys, each carrying the effects that follow it. The stream reads up
 * to a directive that types a key or idles; effects met on the way go to the opening or to the key
 * just before. Its constructor makes the first such read, and nextKey makes another after a
 * directive's last key.
 */
#include "replay/script_feed.hpp"

namespace haulaby {

namespace {

void typeAhead(const Directive& directive, ScriptEffects& effects) {
  DirectiveKeys keys(directive);
  while (auto key = keys.next()) effects.aheadKeys.push_back(std::move(*key));
}

}  // namespace

ScriptStream::ScriptStream(ScriptReader& reader) : reader_(reader) {
  readUpToKeys(opening_);
}

void ScriptStream::readUpToKeys(ScriptEffects& effects) {
  current_.reset();
  keys_.reset();
  nextOfCurrent_.reset();
  for (;;) {
    auto read = reader_.next();
    // Thrown from nextKey, this also loses the key being prepared, the last one before the bad
    // line.
    if (auto* error = std::get_if<ScriptError>(&read)) throw UnusableScript(std::move(*error));
    if (std::holds_alternative<ScriptReader::End>(read)) return;
    Directive& directive = std::get<Directive>(read);
    switch (directive.kind) {
      // The reader refuses a clock after the first key directive, so the constructor's read
      // settles this.
      case Directive::Kind::Clock: startOfDay_ = directive.startOfDay; break;
      case Directive::Kind::Random:
        effects.randomValues.insert(effects.randomValues.end(), directive.values.begin(), directive.values.end());
        break;
      case Directive::Kind::Strict: effects.strict = true; break;
      case Directive::Kind::Idle: current_ = std::move(directive); return;
      case Directive::Kind::Keys: {
        if (directive.ahead) {
          typeAhead(directive, effects);
          break;
        }
        current_ = std::move(directive);
        // keys_ points into current_, which must be in place first and stay unchanged while keys_
        // is used.
        keys_.emplace(*current_);
        nextOfCurrent_ = keys_->next();
        // A directive that types nothing is no key directive at all: it prints no screen, and what
        // follows it still waits for the key before it.
        if (nextOfCurrent_) {
          firstOfCurrent_ = true;
          return;
        }
        current_.reset();
        keys_.reset();
        break;
      }
    }
  }
}

std::optional<ScriptedKey> ScriptStream::nextKey() {
  if (!current_) return std::nullopt;
  ScriptedKey scripted;
  if (current_->kind == Directive::Kind::Idle) {
    scripted.idleReads = current_->idleReads;
  } else {
    scripted.key = std::move(*nextOfCurrent_);
    if (firstOfCurrent_) {
      scripted.directive = current_->written;
      scripted.firstOfDirective = true;
      firstOfCurrent_ = false;
    }
    // For "keys ab", the first call returns "a" here with empty effects; the second finds nothing
    // after "b" and reads on.
    nextOfCurrent_ = keys_->next();
    // Not the directive's last key: nothing takes effect after it.
    if (nextOfCurrent_) return scripted;
  }
  readUpToKeys(scripted.after);
  return scripted;
}

std::optional<ScriptedKey> HeldScript::nextKey() {
  if (next_ == script_.keys.size()) return std::nullopt;
  return script_.keys[next_++];
}

}  // namespace haulaby
