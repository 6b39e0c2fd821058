#include "console/keyboard.hpp"

#include <algorithm>
#include <cmath>

#include "console/input_conversion.hpp"
#include "console/line_editor.hpp"

namespace haulaby {

namespace {

constexpr double kSecondsPerDay = 86400;

// Asks until the line converts; an overflow says so before the request to type it again.
template <typename Value, typename ReadLine, typename Convert>
Value askUntilConverted(Screen& screen, ReadLine readLine, Convert convert) {
  for (;;) {
    const Conversion<Value> converted = convert(readLine());
    if (converted.result == Conversion<Value>::Result::Ok) return converted.value;
    if (converted.result == Conversion<Value>::Result::Overflow) {
      screen.writeText("Overflow");
      screen.lineBreak();
    }
    screen.writeText("?Redo from start");
    screen.lineBreak();
  }
}

}  // namespace

Keyboard::Keyboard(Screen& screen, Waiter& waiter, Speaker& speaker, ConsoleEvents* events)
    : screen_(screen), waiter_(waiter), speaker_(speaker), events_(events) {}

void Keyboard::discardTypeAhead() { waiter_.keys().discardTypeAhead(); }

std::string Keyboard::pollKey() { return takeKey(CursorShape::Hidden); }

std::string Keyboard::takeKey(CursorShape cursor) {
  if (events_ != nullptr) events_->keyAwaited(cursor);
  return waiter_.keys().pollKey();
}

void Keyboard::tellRead(ReadRequest request) {
  if (events_ != nullptr) events_->readBegins(request);
}

void Keyboard::tellKeyRead(std::string_view accepted, bool timed) {
  if (events_ == nullptr) return;
  if (accepted.empty()) {
    tellRead({ReadRequest::Kind::AnyKey, {}, timed});
  } else if (accepted == " ") {
    tellRead({ReadRequest::Kind::SpaceBar, {}, timed});
  } else {
    tellRead({ReadRequest::Kind::KeyFrom, std::string(accepted), timed});
  }
}

std::string Keyboard::waitForKey(std::string_view accepted) {
  discardTypeAhead();
  return readKey(accepted);
}

std::string Keyboard::readKey(std::string_view accepted) {
  tellKeyRead(accepted);
  return nextKey(CursorShape::Hidden);
}

std::string Keyboard::pollKeyWithin(double seconds, std::string_view accepted) {
  tellKeyRead(accepted, true);
  const double deadline = waiter_.now() + seconds;
  for (;;) {
    std::string key = pollKey();
    if (!key.empty() || waiter_.now() >= deadline) return key;
    waiter_.waitUntil(deadline, true);
  }
}

void Keyboard::waitForSpace() {
  discardTypeAhead();
  while (readKey(" ") != " ") {
  }
}

std::string Keyboard::inputText(std::string_view prompt) {
  return askUntilConverted<std::string>(
      screen_, [&] { return inputLine(prompt, ReadRequest::Kind::TextLine); }, convertText);
}

std::int16_t Keyboard::inputInteger(std::string_view prompt) {
  return askUntilConverted<std::int16_t>(
      screen_, [&] { return inputLine(prompt, ReadRequest::Kind::NumberLine); }, convertInteger);
}

float Keyboard::inputReal(std::string_view prompt) {
  return askUntilConverted<float>(
      screen_, [&] { return inputLine(prompt, ReadRequest::Kind::NumberLine); }, convertReal);
}

void Keyboard::timedPause(float seconds) {
  if (events_ != nullptr) {
    // The rule below counts whole seconds, so a fractional length waits as long as the next whole one.
    const float whole = std::isnan(seconds) ? 0.0f : std::clamp(std::ceil(seconds), 0.0f, 86400.0f);
    events_->pauseBegins(static_cast<int>(whole));
  }
  Clock& clock = waiter_.clock();
  const double start = std::floor(clock.timeOfDay());
  for (;;) {
    const double timeOfDay = clock.timeOfDay();
    const double reading = std::floor(timeOfDay);
    double elapsed = reading - start;
    if (elapsed < 0) elapsed += kSecondsPerDay;  // the pause crossed midnight
    if (elapsed >= seconds) return;
    // Sleep until the wall clock should show the reading that ends the pause; the loop reads it
    // again, because the wall clock and the steady clock need not keep step. The microsecond
    // beyond the moment keeps a rounding error from landing just short of the next whole second.
    const double needed = std::ceil(static_cast<double>(seconds));
    const double remaining = std::max(0.0, needed - elapsed - (timeOfDay - reading));
    waiter_.waitUntil(waiter_.now() + remaining + 1e-6, false);
  }
}

std::string Keyboard::inputLine(std::string_view prompt, ReadRequest::Kind kind) {
  screen_.writeText(prompt);
  screen_.writeText("? ");
  tellRead({kind, {}});
  const std::function<std::string(CursorShape)> next = [this](CursorShape shape) { return nextKey(shape); };
  const std::function<void()> beep = [this] { errorBeep(); };
  std::string line = editLine(screen_, next, beep);
  screen_.lineBreak();
  return line;
}

std::string Keyboard::nextKey(CursorShape cursor) {
  for (;;) {
    std::string key = takeKey(cursor);
    if (!key.empty()) return key;
    waiter_.waitUntil(kForever, true, cursor);
  }
}

void Keyboard::errorBeep() {
  speaker_.playTone(1000, 1);
  speaker_.playTone(500, 1);
}

}  // namespace haulaby
