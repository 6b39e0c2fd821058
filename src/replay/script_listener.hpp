#pragma once

#include <string_view>

#include "replay/script.hpp"

namespace haulaby {

// Told what the virtual keyboard reaches in its script.
class ScriptListener {
 public:
  virtual ~ScriptListener() = default;
  // The first key of a keys, line or key directive is about to reach the game.
  virtual void directiveBegins(std::string_view directive) = 0;
  // These effects take effect now. Their keys typed ahead are in the keyboard queue already; the
  // rest (random values, strict) is the listener's to put into force.
  virtual void effectsBegin(const ScriptEffects& effects) = 0;
};

}  // namespace haulaby
