#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "console/console_events.hpp"
#include "console/key_source.hpp"
#include "replay/virtual_clock.hpp"

namespace haulaby::bench {

// A player who reads each question and answers it plainly, for benchmarks that need whole games:
// freight, 40,000 pounds, the middle route at 55, a stop at every truck stop for diesel and sleep, a
// start over after a crash, and another trip until `trips` have been made; then the farewell. It
// listens to the console (hand it to the console as its observer) to see the questions.
class SteadyDriver final : public KeySource, public ConsoleEvents {
 public:
  SteadyDriver(VirtualClock& clock, int trips) : clock_(clock), tripsLeft_(trips) {}
  // Whether every trip was made and the next one declined.
  bool allTripsMade() const { return tripsLeft_ == 0; }

  std::string pollKey() override;
  void discardTypeAhead() override {}
  void waitUntil(double deadline, bool wakeOnKey) override;

  void consoleOpened(const Screen& screen) override { screen_ = &screen; }
  void consoleClosing(const Screen&) override { screen_ = nullptr; }
  void readBegins(const ReadRequest& request) override { request_ = request; }

  std::size_t keysRead() const { return keysRead_; }

 private:
  std::string question() const;
  std::string answer();

  VirtualClock& clock_;
  int tripsLeft_;
  const Screen* screen_ = nullptr;
  ReadRequest request_;
  std::deque<std::string> planned_;
  std::size_t keysRead_ = 0;
};

}  // namespace haulaby::bench
