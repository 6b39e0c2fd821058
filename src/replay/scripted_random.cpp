/*
 * Hands out queued values in order, then generated ones; a strict draw on an empty queue throws
 * before either count moves.
 */
#include "replay/scripted_random.hpp"

#include "console/forced_end.hpp"
#include "replay/run_end.hpp"

namespace haulaby {

float ScriptedRandom::next() {
  if (queue_.empty()) {
    if (strict_) throw ForcedEnd(std::string(kOutOfRandomValues));
    ++drawn_;
    return generator_.next();
  }
  const float value = queue_.front();
  queue_.pop_front();
  ++taken_;
  ++drawn_;
  return value;
}

}  // namespace haulaby
