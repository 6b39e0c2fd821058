#pragma once

#include <sstream>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "replay/script.hpp"
#include "replay/script_feed.hpp"
#include "replay/virtual_machine.hpp"

namespace haulaby::test {

// The script of a test; an unusable one fails the test where it is read.
inline Script read(const std::string& text) {
  auto result = readScript(text);
  if (const auto* error = std::get_if<ScriptError>(&result)) {
    ADD_FAILURE() << "line " << error->line << ": " << error->message;
    return {};
  }
  return std::get<Script>(std::move(result));
}

// A virtual machine over a script held whole, for tests that drive its parts by hand; the transcript
// goes to `transcript`.
struct MachineOf {
  explicit MachineOf(const std::string& text) : script(read(text)) {}
  MachineOf(const MachineOf&) = delete;
  MachineOf& operator=(const MachineOf&) = delete;

  Script script;
  HeldScript held{script};
  std::ostringstream transcript;
  VirtualMachine machine{held, transcript};
};

}  // namespace haulaby::test
