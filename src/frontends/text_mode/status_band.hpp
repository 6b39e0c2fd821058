#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/area_scaler.hpp"
#include "pc/pixel_layout.hpp"
#include "pc/rasteriser.hpp"

namespace haulaby {

// The status line (console/status_line.hpp) as a front end that draws pixels shows it: a band under
// the picture, one text row of the PC's screen high, the text in the PC's 8 x 16 font in cells of 9
// pixels as the text mode's, in the colour that reads on the border colour, the border colour all
// around; drawn as a strip as wide as the frame and scaled by area to the band's size, so that its
// columns stand under the picture's. It keeps what it drew: a render draws only when the text, the
// border colour or the size changed.
class StatusBand {
 public:
  explicit StatusBand(pc::PixelLayout layout = pc::kRgbaBytes);

  // The text to show from now on (UTF-8; empty: the band shows the border colour alone); whether it
  // differs from the text shown.
  bool show(std::string_view text);
  // The size of the band in pixels; the next render draws all of it.
  void resize(int width, int height);
  int width() const { return scaler_.width(); }
  int height() const { return scaler_.height(); }
  // The pixels last rendered are lost: the next render draws all.
  void invalidate() { drawn_ = false; }

  // Brings the band in `pixels` (height() rows of `pitch` words) up to date with the text and the
  // border colour (0..15), and returns the rectangle that changed: all of it, or nothing.
  pc::Rect render(int border, std::uint32_t* pixels, int pitch);

 private:
  static constexpr int kStripWidth = pc::Rasteriser::kWidth;
  static constexpr int kStripHeight = pc::Rasteriser::kCellHeight;

  pc::PixelLayout layout_;
  std::string cells_;  // code page 437
  std::vector<std::uint32_t> strip_;
  pc::AreaScaler scaler_;
  int drawnBorder_ = -1;
  bool drawn_ = false;
};

}  // namespace haulaby
