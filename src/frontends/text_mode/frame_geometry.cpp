#include "frontends/text_mode/frame_geometry.hpp"

#include <algorithm>

namespace haulaby {

namespace {

int widthFor(int height) { return (height * kShapeWidth * 2 + kShapeHeight) / (kShapeHeight * 2); }

}  // namespace

int frameHeightFor(int width) { return (width * kShapeHeight * 2 + kShapeWidth) / (kShapeWidth * 2); }

pc::Rect frameBox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  pc::Rect box;
  if (width * kShapeHeight >= height * kShapeWidth) {
    box.height = height;
    box.width = std::min(width, widthFor(height));
  } else {
    box.width = width;
    box.height = std::min(height, frameHeightFor(width));
  }
  box.x = (width - box.width) / 2;
  box.y = (height - box.height) / 2;
  return box;
}

int statusBandHeightFor(int frameHeight) {
  constexpr int kRows = pc::Rasteriser::kHeight;
  return (frameHeight * pc::Rasteriser::kCellHeight + kRows / 2) / kRows;
}

FrameAndBand frameAndBand(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const auto fits = [height](const pc::Rect& frame) { return frame.height + statusBandHeightFor(frame.height) <= height; };
  // The frame with its band is 416 + 16 of the frame's rows high: a first guess, then the largest that fits.
  constexpr int kRows = pc::Rasteriser::kHeight;
  pc::Rect frame = frameBox(width, std::max(1, height * kRows / (kRows + pc::Rasteriser::kCellHeight)));
  while (frame.height > 1 && !fits(frame)) frame = frameBox(width, frame.height - 1);
  for (;;) {
    const pc::Rect larger = frameBox(width, frame.height + 1);
    if (larger.height == frame.height || !fits(larger)) break;
    frame = larger;
  }
  const int band = statusBandHeightFor(frame.height);
  frame.y = (height - frame.height - band) / 2;
  return {frame, {frame.x, frame.y + frame.height, frame.width, band}};
}

pc::Rect initialWindowSize(int usableWidth, int usableHeight) {
  constexpr int kFrameWidth = pc::Rasteriser::kWidth;
  // Four fifths of the desktop, in whole pixels.
  const int roomWidth = std::max(1, usableWidth * 4 / 5);
  const int roomHeight = std::max(1, usableHeight * 4 / 5);
  const int frameHeight = frameHeightFor(kFrameWidth);
  int multiple = std::min(roomWidth / kFrameWidth, roomHeight / frameHeight);
  // The band may reach beyond the four fifths, not beyond the desktop.
  while (multiple >= 1 && frameHeight * multiple + statusBandHeightFor(frameHeight * multiple) > usableHeight)
    --multiple;
  if (multiple >= 1) {
    const int height = frameHeight * multiple;
    return {0, 0, kFrameWidth * multiple, height + statusBandHeightFor(height)};
  }
  const FrameAndBand fitted = frameAndBand(roomWidth, roomHeight);
  return {0, 0, fitted.frame.width, fitted.frame.height + fitted.band.height};
}

}  // namespace haulaby
