/*
 * Plays whole games by answering whatever question stands on the cursor's row. The console's
 * observer calls leave the screen and the latest read request here; pollKey then picks an answer
 * from the request's kind and from words found in that row, and hands it out key by key. A request
 * must arrive before the poll that answers it, or the reply fits the question before.
 */
#include "steady_driver.hpp"

#include <cmath>
#include <stdexcept>

#include "console/screen.hpp"

namespace haulaby::bench {

namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A game that never ends is a driver that misreads a question.
constexpr std::size_t kMostKeys = 100000;

}  // namespace

std::string SteadyDriver::question() const {
  std::string text;
  if (screen_ == nullptr) return text;
  for (int column = 1; column <= kColumns; ++column)
    text += static_cast<char>(screen_->cell(screen_->cursorRow(), column).character);
  return text;
}

std::string SteadyDriver::answer() {
  const std::string asked = question();
  switch (request_.kind) {
    case ReadRequest::Kind::AnyKey:
    case ReadRequest::Kind::SpaceBar:
      return " ";
    case ReadRequest::Kind::KeyFrom:
      if (has(request_.accepted, "2")) return "2";
      if (has(request_.accepted, "m")) return "m";
      // Counts down as it answers: with 5 trips the first four askings get "y", the fifth brings
      // the count to 0 and gets "n".
      if (has(asked, "another trip")) return --tripsLeft_ > 0 ? "y" : "n";
      if (has(asked, "replacements") || has(asked, "buy more") || has(asked, "buy a tire")) return "n";
      // The farewell's "play again" is answered no; to stop, sleep, start over: yes.
      if (has(asked, "Press (Y)")) return "n";
      return "y";
    case ReadRequest::Kind::TextLine:
      return has(asked, "Which type") ? "new\r" : "no\r";
    case ReadRequest::Kind::NumberLine:
      if (has(asked, "pounds")) return "40000\r";
      if (has(asked, "gallons")) return "150\r";
      if (has(asked, "hours")) return "8\r";
      if (has(asked, "How fast")) return "55\r";
      return "1\r";
  }
  return " ";
}

std::string SteadyDriver::pollKey() {
  if (++keysRead_ > kMostKeys) throw std::runtime_error("the steady driver misread a question");
  // A new answer is chosen only when the last is used up, so "55\r" goes out over three polls.
  if (planned_.empty())
    for (const char key : answer()) planned_.push_back(std::string(1, key));
  std::string key = planned_.front();
  planned_.pop_front();
  return key;
}

void SteadyDriver::waitUntil(double deadline, bool wakeOnKey) {
  if (!wakeOnKey) clock_.advanceTo(deadline);
}

}  // namespace haulaby::bench
