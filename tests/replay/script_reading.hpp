#pragma once

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "replay/script.hpp"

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

}  // namespace haulaby::test
