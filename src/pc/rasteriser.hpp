#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/pixel_layout.hpp"
#include "pc/text_mode_screen.hpp"
#include "pc/vga_palette.hpp"

namespace haulaby::pc {

// A rectangle of frame pixels; empty when its width or height is 0.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Rect&) const = default;
};

// Where the two blinks stand for this frame (see blink_timing.hpp).
struct BlinkPhases {
  bool textVisible = true;
  bool cursorVisible = true;
};

// Draws the text screen as the VGA shows it: 80 x 25 cells of 9 x 16 pixels (720 x 400) inside a border
// band of kBorder pixels on every side in the border colour. The frame is a 32-bit word a pixel in the
// layout given (red, green, blue, alpha in memory order unless told otherwise), rows from the top,
// kWidth words (kPitch bytes) a row.
// It keeps the last frame, redraws only cells whose look changed, and says which rectangle changed, so
// that a front end uploads only that.
class Rasteriser {
 public:
  static constexpr int kCellWidth = 9;
  static constexpr int kCellHeight = 16;
  static constexpr int kBorder = 8;
  static constexpr int kTextWidth = kTextColumns * kCellWidth;  // 720
  static constexpr int kTextHeight = kTextRows * kCellHeight;   // 400
  static constexpr int kWidth = kTextWidth + 2 * kBorder;
  static constexpr int kHeight = kTextHeight + 2 * kBorder;
  static constexpr int kPitch = kWidth * 4;

  explicit Rasteriser(PixelLayout layout = kRgbaBytes);

  // Brings the frame up to date with the screen and the blink phases; returns the rectangle around
  // every cell whose look changed since the last draw (all of the frame the first time and whenever
  // the border colour changed; empty when nothing changed).
  Rect draw(const TextModeScreen& screen, BlinkPhases phases);

  // Forgets the last frame, so that the next draw redraws and reports all of it (after a front end lost
  // its texture, say).
  void invalidate() { drawn_ = false; }

  // The frame: kHeight rows of kPitch bytes.
  const std::uint8_t* pixels() const { return reinterpret_cast<const std::uint8_t*>(frame_.data()); }
  const std::uint32_t* words() const { return frame_.data(); }
  PixelLayout layout() const { return layout_; }

  // One pixel of the frame; x and y count from the top left, border included.
  Rgba pixel(int x, int y) const;

 private:
  void drawCell(int index, std::uint32_t look);
  void drawBorder(std::uint32_t colour);

  PixelLayout layout_;
  std::array<std::uint32_t, kVgaColourCount> palette_{};  // the VGA colours as words of the frame
  std::vector<std::uint32_t> frame_;
  // The nine-column pattern of every scan line of every character, the ninth column already decided.
  std::vector<std::uint16_t> patterns_;
  std::vector<std::uint32_t> looks_;  // what each cell shows in the frame, packed (see cellLook)
  int border_ = 0;
  bool drawn_ = false;
};

}  // namespace haulaby::pc
