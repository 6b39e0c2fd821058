#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/forced_end.hpp"
#include "support/test_machine.hpp"
#include "telling/announcement_sink.hpp"
#include "telling/announcement_stream.hpp"

namespace haulaby::test {

// What the stream said, line by line; an interrupting line is marked with "! " in front.
class Said final : public AnnouncementSink {
 public:
  void say(std::string_view line, bool interrupt) override {
    lines_.push_back((interrupt ? "! " : "") + std::string(line));
  }
  // The lines said since the last call.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
};

// Keys as the polls of the keyboard find them, one entry a poll: "" is a poll that finds none. A wait
// with a deadline lets the time pass; polls beyond the list end the run.
class PolledKeys final : public KeySource {
 public:
  explicit PolledKeys(VirtualClock& clock) : clock_(clock) {}
  std::string pollKey() override {
    if (polls_.empty()) throw ForcedEnd("out of keys");
    std::string key = polls_.front();
    polls_.pop_front();
    return key;
  }
  void discardTypeAhead() override {}
  void waitUntil(double deadline, bool) override {
    if (deadline != kForever) clock_.advanceTo(deadline);
  }
  void poll(std::initializer_list<std::string> keys) { polls_.insert(polls_.end(), keys); }

 private:
  VirtualClock& clock_;
  std::deque<std::string> polls_;
};

// A console whose every word goes through an announcement stream to `said`.
template <typename Keys = TestKeys>
struct ToldConsole {
  VirtualClock clock;
  Keys keys{clock};
  VirtualDisplay display;
  SilentAudio audio;
  Said said;
  AnnouncementStream stream{said};
  Console console{display, keys, clock, audio, &stream};
};

}  // namespace haulaby::test
