#pragma once

#include <cstdint>
#include <vector>

#include "model/tcolor.h"

namespace sternwirbel {

// A bitmap with its canvas: a width x height grid of pixels and the drawing operations the
// program uses, with the drawing rules of a classic raster canvas:
//  - a rectangle leaves out its right and bottom edges,
//  - a line leaves out its end point,
//  - everything is clipped at the edges; nothing is ever written outside the grid.
// Coordinates are pixels, (0, 0) top left, y downward. Drawing allocates nothing.
class Raster {
 public:
  // REQUIRES: width > 0, height > 0. Every pixel starts black.
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Rows of Width() pixels, 0xFFRRGGBB, one row after the other.
  Pixel* Bits() { return pixels_.data(); }
  const Pixel* Bits() const { return pixels_.data(); }
  Pixel PixelAt(int x, int y) const { return pixels_[Offset(x, y)]; }
  TColor ColorAt(int x, int y) const { return ColorFromPixel(PixelAt(x, y)); }
  bool Contains(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(height_);
  }

  // The one-pixel solid pen of lines and rectangle outlines, and the brush that fills a
  // rectangle's inside. The brush starts white, as a fresh canvas's does.
  void SetPenColor(TColor color);
  TColor PenColor() const { return penColor_; }
  void SetBrushColor(TColor color);

  void Fill(TColor color);
  void SetPixel(int x, int y, TColor color) {
    if (Contains(x, y)) pixels_[Offset(x, y)] = PixelFromColor(color);
  }
  // Outline in the pen colour, inside in the brush colour; covers columns left..right-1 and
  // rows top..bottom-1.
  void Rectangle(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  // Draws from the current position up to, not including, (x, y), which becomes current.
  void LineTo(int x, int y);
  // Copies source with its top-left corner at (x, y).
  void Draw(int x, int y, const Raster& source);

 private:
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void FillClipped(int left, int top, int right, int bottom, Pixel pixel);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  TColor penColor_ = clBlack;
  Pixel penPixel_ = PixelFromColor(clBlack);
  Pixel brushPixel_ = PixelFromColor(clWhite);
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace sternwirbel
