#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/clock.hpp"
#include "console/display.hpp"
#include "console/key_source.hpp"
#include "console/screen.hpp"
#include "frontends/text_mode/screen_picture.hpp"
#include "frontends/web/browser_keys.hpp"
#include "frontends/web/page_host.hpp"
#include "pc/keyboard_buffer.hpp"
#include "pc/rasteriser.hpp"

namespace haulaby {

// The game in a web page: the screen picture (frontends/text_mode) on the page's canvas, at the 4:3
// shape and in the place the window would give it in an area of the page's size, only what changed put
// again; blinking text and cursor on the PC's blink clock; and the keys of the page's key events in the
// PC's 15-key buffer. It waits in one place, waitUntil, by suspending the program for the whole remaining
// time, or until the next blink phase while something blinks; a key resumes it at once.
class WebPage final : public Display, public KeySource {
 public:
  WebPage(PageHost& host, Clock& clock);

  void present(const Screen& screen, CursorShape cursor) override;
  std::string pollKey() override;
  void discardTypeAhead() override;
  // Throws ForcedEnd once the player has pressed Ctrl+C.
  void waitUntil(double deadline, bool wakeOnKey) override;

  // The page is width x height pixels of the device now (at the start, and whenever it is resized):
  // the picture is laid out in it anew and put on the canvas whole.
  void resize(int width, int height);

  // Shows the notice over the frame and holds until the player presses a key or clicks; keys pressed
  // meanwhile are no answers, and a new run starts with an empty buffer and no end pending.
  void hold(PageNotice notice);

  // What the page's script does with a key event.
  struct KeyAnswer {
    bool forTheGame = false;  // the game reads the key: the browser's own action is prevented
    bool resume = false;      // the program waits for it: resume the program now
  };
  // A key went down in the page (while the program is suspended).
  KeyAnswer keyDown(const BrowserKey& key);

  // The 25 rows of the screen last presented, as UTF-8 text with a line break after each.
  std::string screenText() const;

 private:
  void draw();
  void throwIfEnded() const;

  PageHost& host_;
  Clock& clock_;
  ScreenPicture picture_;
  pc::Rect box_;                       // where the canvas stands in the page
  std::vector<std::uint32_t> pixels_;  // the picture, box_.width x box_.height
  pc::KeyboardBuffer keys_;
  bool waitingForKey_ = false;
  bool holding_ = false;
  bool endPressed_ = false;
};

}  // namespace haulaby
