#pragma once

#include <cstdint>

#include "frontends/web/key_bar.hpp"
#include "pc/rasteriser.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby {

// What the page says over the frame, outside the game's text.
enum class PageNotice { PressToStart, GameEnded };

// The browser, as the page's program sees it: the canvas, the program's suspension and the notices.
// The page's script is the one real host (browser/); tests use a fake.
class PageHost {
 public:
  virtual ~PageHost() = default;
  // Puts the `changed` rectangle of the picture (box.width x box.height RGBA pixels, rows from the top)
  // on the canvas, which stands at `box` in the page (in the device's pixels, as the page's size was
  // given), and fills the page around it with the border colour.
  virtual void showFrame(const std::uint8_t* pixels, pc::Rect box, pc::Rect changed, pc::Rgba border) = 0;
  // Suspends the program for `seconds` (for ever when infinite), or until the page resumes it sooner:
  // after a key event that WebPage answered with `resume`. Nothing runs meanwhile but the timer for
  // the time, if there is one.
  virtual void sleep(double seconds) = 0;
  // Shows the notice over the frame and suspends the program until the player presses a key or clicks;
  // the notice is gone when this returns.
  virtual void hold(PageNotice notice) = 0;
  // Shows these keys under the screen (where the page has a key bar: on a touch screen), and opens the
  // phone's keyboard for a typed answer as far as the browser lets it, or closes it.
  virtual void showKeyBar(const KeyBar& bar) = 0;
};

}  // namespace haulaby
