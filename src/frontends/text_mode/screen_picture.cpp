/*
 * Turns a console screen into scaled pixels that follow the blink clock. show() stores the
 * converted screen and what in it blinks; render() rasterises it at the current phases and scales
 * only the changed rectangle. The phases render() records are what redrawDue() later compares
 * against, so a front end renders, sleeps for sleepBefore() and asks again.
 */
#include "frontends/text_mode/screen_picture.hpp"

#include <algorithm>

#include "frontends/text_mode/blinking.hpp"
#include "frontends/text_mode/text_mode_of.hpp"
#include "pc/blink_timing.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby {

namespace {

pc::BlinkPhases phasesAt(double now) { return {pc::textBlinkVisible(now), pc::cursorVisible(now)}; }

}  // namespace

ScreenPicture::ScreenPicture(pc::PixelLayout layout) : rasteriser_(layout) { shown_.cursorShape = pc::CursorShape::Hidden; }

void ScreenPicture::show(const Screen& screen, CursorShape cursor) {
  shown_ = textModeOf(screen, cursor);
  textBlinks_ = hasBlinkingText(screen);
  cursorShown_ = cursorOnScreen(screen, cursor);
}

pc::Rgba ScreenPicture::borderColour() const { return pc::vgaColour(shown_.border); }

void ScreenPicture::resize(int width, int height) {
  if (width == this->width() && height == this->height()) return;
  scaler_ = width > 0 && height > 0 ? pc::AreaScaler(pc::Rasteriser::kWidth, pc::Rasteriser::kHeight, width, height)
                                    : pc::AreaScaler();
  whole_ = true;
}

pc::Rect ScreenPicture::render(double now, std::uint32_t* pixels, int pitch) {
  drawnPhases_ = phasesAt(now);
  pc::Rect changed = rasteriser_.draw(shown_, drawnPhases_);
  // Without a size, return before whole_ is cleared: the full draw stays owed until resize() gives
  // the picture one, although the rasteriser's frame is already current.
  if (width() == 0 || height() == 0) return {};
  if (whole_) changed = {0, 0, pc::Rasteriser::kWidth, pc::Rasteriser::kHeight};
  whole_ = false;
  return scaler_.scale(rasteriser_.words(), pc::Rasteriser::kWidth, changed, pixels, pitch);
}

bool ScreenPicture::redrawDue(double now) const {
  const pc::BlinkPhases phases = phasesAt(now);
  return (textBlinks_ && phases.textVisible != drawnPhases_.textVisible) ||
         (cursorShown_ && phases.cursorVisible != drawnPhases_.cursorVisible);
}

double ScreenPicture::nextRedraw(double now) const { return pc::nextBlinkChange(now, textBlinks_, cursorShown_); }

double ScreenPicture::sleepBefore(double deadline, double now) const {
  // A deadline already past gives 0, not a negative wait: deadline 10.0 at now 10.2 sleeps 0.
  return std::max(0.0, std::min(deadline, nextRedraw(now)) - now);
}

}  // namespace haulaby
