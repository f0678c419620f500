/*
 * Draws into one row-major array of pixels. Colours become pixel values when a pen or brush is set
 * or a fill begins, rectangles are filled row by row after clipping, and lines test each pixel
 * against the grid. Operations take a new stamp before they write, and a new drawing operation
 * must do so too, or equal stamps would no longer mean equal pictures.
 */
#include "model/base/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace sternwirbel {

Raster::Raster(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              PixelFromColor(clBlack)) {}

void Raster::SetPenColor(TColor color) {
  penColor_ = color;
  penPixel_ = PixelFromColor(color);
}

void Raster::SetBrushColor(TColor color) { brushPixel_ = PixelFromColor(color); }

void Raster::Fill(TColor color) {
  Touch();
  std::fill(pixels_.begin(), pixels_.end(), PixelFromColor(color));
}

void Raster::FillClipped(int left, int top, int right, int bottom, Pixel pixel) {
  Touch();
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(Offset(left, y)),
              pixels_.begin() + static_cast<std::ptrdiff_t>(Offset(left, y)) + (right - left),
              pixel);
  }
}

void Raster::Rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  FillClipped(left, top, right, bottom, penPixel_);
  // The outline is what this second fill leaves of the first. A side of 2 pixels is all outline:
  // 10 to 12 covers only columns 10 and 11.
  if (right - left > 2 && bottom - top > 2)
    FillClipped(left + 1, top + 1, right - 1, bottom - 1, brushPixel_);
}

void Raster::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Raster::LineTo(int x, int y) {
  // Bresenham from the current position; the end point is not drawn.
  int cx = penX_;
  int cy = penY_;
  const int dx = std::abs(x - cx);
  const int dy = -std::abs(y - cy);
  const int stepX = cx < x ? 1 : -1;
  const int stepY = cy < y ? 1 : -1;
  int error = dx + dy;
  Touch();
  while (cx != x || cy != y) {
    if (Contains(cx, cy)) pixels_[Offset(cx, cy)] = penPixel_;
    const int doubled = 2 * error;
    // Both tests use the error from before either step, so one pass may step diagonally. From (0,
    // 0) to (3, 1) the error starts at 2, and the pixels drawn are (0, 0), (1, 0) and (2, 1).
    if (doubled >= dy) {
      error += dy;
      cx += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      cy += stepY;
    }
  }
  MoveTo(x, y);
}

void Raster::Draw(int x, int y, const Raster& source) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + source.width_, width_);
  const int bottom = std::min(y + source.height_, height_);
  // A source wholly to one side must stop here, as a negative width would become a huge byte
  // count; one wholly above or below merely copies no rows.
  if (left >= right) return;
  Touch();
  for (int row = top; row < bottom; ++row) {
    std::memcpy(&pixels_[Offset(left, row)], &source.pixels_[source.Offset(left - x, row - y)],
                static_cast<std::size_t>(right - left) * sizeof(Pixel));
  }
}

void Raster::SwapPixels(Raster& other) noexcept {
  pixels_.swap(other.pixels_);
  std::swap(stamp_, other.stamp_);
}

}  // namespace sternwirbel
