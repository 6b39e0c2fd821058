/*
 * Parses a script in one pass over the text: the start time, the opening effects, then keys until
 * none is left.
 */
#include "replay/script.hpp"

#include <istream>

#include "replay/script_feed.hpp"
#include "replay/script_reader.hpp"
#include "replay/text_input.hpp"

namespace haulaby {

std::variant<Script, ScriptError> readScript(std::string_view text) {
  TextInput buffer(text);
  std::istream in(&buffer);
  ScriptReader reader(in);
  try {
    ScriptStream stream(reader);
    Script script;
    script.startOfDay = stream.startOfDay();
    script.atStart = stream.opening();
    while (auto key = stream.nextKey()) script.keys.push_back(std::move(*key));
    return script;
  } catch (const UnusableScript& unusable) {
    // Keys gathered before the error are discarded with the partial script.
    return unusable.error();
  }
}

}  // namespace haulaby
