#pragma once

#include <cstdint>

#include "console/display.hpp"
#include "console/screen.hpp"
#include "pc/area_scaler.hpp"
#include "pc/pixel_layout.hpp"
#include "pc/rasteriser.hpp"
#include "pc/text_mode_screen.hpp"

namespace haulaby {

// The PC's screen as the window, the page and the pictures show it: the screen last shown, in the
// PC's terms, drawn by the rasteriser with its text and cursor blinking on the PC's blink clock, and
// scaled by area to the size of the picture (which the front end chooses, by frameBox). It keeps what
// it drew, so that a render draws, scales and reports only what changed: a blink costs one cell at
// every size. A front end keeps only the upload of that rectangle and its one blocking wait.
class ScreenPicture {
 public:
  // Pixels in the layout given: the one the front end's screen takes.
  explicit ScreenPicture(pc::PixelLayout layout = pc::kRgbaBytes);

  pc::PixelLayout layout() const { return rasteriser_.layout(); }

  // The screen to show from now on, with the cursor the player sees; drawn at the next render. Until
  // the first, the screen is blank and black, without a cursor.
  void show(const Screen& screen, CursorShape cursor);
  const pc::TextModeScreen& shown() const { return shown_; }
  // The frame as the rasteriser drew it at the last render, before it was scaled.
  const pc::Rasteriser& frame() const { return rasteriser_; }
  // The border colour of the screen shown, for the space a front end leaves around the picture.
  pc::Rgba borderColour() const;

  // The size of the picture in pixels; the next render draws all of it.
  void resize(int width, int height);
  int width() const { return scaler_.width(); }
  int height() const { return scaler_.height(); }

  // Brings the picture in `pixels` (height() rows of `pitch` words) up to date with the screen shown and
  // the blink phases at `now`, and returns the rectangle of it that changed: all of it after a resize or
  // invalidate, empty when nothing changed.
  pc::Rect render(double now, std::uint32_t* pixels, int pitch);
  // The pixels last rendered are lost (the front end's surface is new): the next render draws all.
  void invalidate() { whole_ = true; }

  // Whether something that blinks is in another phase at `now` than at the last render.
  bool redrawDue(double now) const;
  // When the next blink phase of something that blinks begins (+infinity when nothing blinks).
  double nextRedraw(double now) const;
  // How long from now a front end may sleep before it must wake: for the deadline or for the next
  // blink phase, whichever comes first (+infinity when neither ever comes).
  double sleepBefore(double deadline, double now) const;

 private:
  pc::Rasteriser rasteriser_;
  pc::AreaScaler scaler_;
  pc::TextModeScreen shown_;
  bool textBlinks_ = false;
  bool cursorShown_ = false;
  pc::BlinkPhases drawnPhases_;
  bool whole_ = true;
};

}  // namespace haulaby
