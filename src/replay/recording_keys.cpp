/*
 * Forwards each call to the wrapped key source, telling the writer beforehand, except in
 * pollKey(), where the key must be read first.
 */
#include "replay/recording_keys.hpp"

#include <cmath>

namespace haulaby {

std::string RecordingKeys::pollKey() {
  std::string key = keys_.pollKey();
  if (key.empty()) {
    writer_.nothingRead();
  } else {
    writer_.keyRead(key);
  }
  return key;
}

void RecordingKeys::discardTypeAhead() {
  writer_.endDirective();
  keys_.discardTypeAhead();
}

void RecordingKeys::waitUntil(double deadline, bool wakeOnKey) {
  if (!wakeOnKey) writer_.endDirective();
  // An infinite deadline leaves a key as the wait's only planned end.
  if (wakeOnKey && std::isinf(deadline)) writer_.waitForKeyWithoutDeadline();
  writer_.flush();
  keys_.waitUntil(deadline, wakeOnKey);
}

}  // namespace haulaby
