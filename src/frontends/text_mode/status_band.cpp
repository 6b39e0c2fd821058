/*
 * Draws one line of text as a pixel band under the picture. show() converts the text to font cells
 * and resize() sets the scaler; either marks the band undrawn when something changed. render()
 * then repaints the whole strip at frame resolution and scales it to the band, or returns an empty
 * rectangle when nothing is due.
 */
#include "frontends/text_mode/status_band.hpp"

#include <algorithm>

#include "frontends/text_mode/status_text.hpp"
#include "pc/font.hpp"
#include "pc/text_mode_screen.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby {

StatusBand::StatusBand(pc::PixelLayout layout)
    : layout_(layout), strip_(static_cast<std::size_t>(kStripWidth) * kStripHeight) {}

bool StatusBand::show(std::string_view text) {
  std::string cells = statusCells(text, pc::kTextColumns);
  // Compared after conversion, so texts that end up as the same cells cause no redraw.
  if (cells == cells_) return false;
  cells_ = std::move(cells);
  drawn_ = false;
  return true;
}

void StatusBand::resize(int width, int height) {
  if (width == this->width() && height == this->height()) return;
  scaler_ = width > 0 && height > 0 ? pc::AreaScaler(kStripWidth, kStripHeight, width, height) : pc::AreaScaler();
  drawn_ = false;
}

pc::Rect StatusBand::render(int border, std::uint32_t* pixels, int pitch) {
  // The border colour arrives only with each render, so its change is detected here, not by a
  // setter.
  if ((drawn_ && border == drawnBorder_) || width() == 0 || height() == 0) return {};
  drawn_ = true;
  drawnBorder_ = border;
  const std::uint32_t paper = pc::wordOf(pc::vgaColour(border), layout_);
  const std::uint32_t ink = pc::wordOf(pc::vgaColour(statusTextColour(border)), layout_);
  // Filling with the border colour also erases the previous text, since the glyph loop sets only
  // ink pixels.
  std::fill(strip_.begin(), strip_.end(), paper);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const auto character = static_cast<unsigned char>(cells_[i]);
    const pc::Glyph& glyph = pc::kCodePage437Font[character];
    // The VGA's ninth column, as the picture's: the line-drawing characters repeat their eighth into it.
    const bool ninthRepeats = character >= 0xC0 && character <= 0xDF;
    const int left = pc::Rasteriser::kBorder + static_cast<int>(i) * pc::Rasteriser::kCellWidth;
    for (int y = 0; y < kStripHeight; ++y) {
      std::uint32_t* row = &strip_[static_cast<std::size_t>(y) * kStripWidth + left];
      // Bit 7 is the leftmost pixel: a row byte of 0x81 inks x 0 and x 7.
      for (int x = 0; x < pc::kGlyphWidth; ++x)
        if ((glyph[y] >> (7 - x)) & 1u) row[x] = ink;
      if (ninthRepeats && (glyph[y] & 1u)) row[pc::kGlyphWidth] = ink;
    }
  }
  return scaler_.scale(strip_.data(), kStripWidth, {0, 0, kStripWidth, kStripHeight}, pixels, pitch);
}

}  // namespace haulaby
