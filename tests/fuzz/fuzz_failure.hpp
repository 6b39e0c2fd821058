#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace haulaby::fuzz {

// A broken rule is a finding: say which and abort, so that libFuzzer keeps the input that did it.
[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

inline void require(const std::optional<std::string>& broken) {
  if (broken) fail(*broken);
}

}  // namespace haulaby::fuzz
