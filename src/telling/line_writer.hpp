#pragma once

#include <ostream>
#include <string_view>

#include "telling/announcement_sink.hpp"

namespace haulaby {

// A sink that writes every line it is told to a stream, one line each (a golden stream, the
// replay runner's spoken stream, a terminal that only appends). Nothing can be cut short there, so
// an interrupting line is written like any other.
class LineWriter final : public AnnouncementSink {
 public:
  explicit LineWriter(std::ostream& out) : out_(out) {}
  void say(std::string_view line, bool) override { out_ << line << '\n'; }

 private:
  std::ostream& out_;
};

}  // namespace haulaby
