#pragma once

#include <string_view>

namespace haulaby {

// Port: where the announcement stream sends what it says (a terminal's line mode, a page's live
// region, a speech service, the file of a golden stream). Lines come in the order they are to be
// said, each once.
class AnnouncementSink {
 public:
  virtual ~AnnouncementSink() = default;
  // One line to say: plain UTF-8 text, never empty, without a line break or a box-drawing character.
  // `interrupt` is set on the first line of an answer to a review key: what is still being said may
  // be cut short for it. Called on the game's thread, while the game waits; must not block for long,
  // and never throws (the last lines are said as the console closes, when nothing may be thrown).
  virtual void say(std::string_view line, bool interrupt) = 0;
};

}  // namespace haulaby
