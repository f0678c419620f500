#pragma once

#include <cstdint>
#include <vector>

#include "model/base/tcolor.h"

namespace sternwirbel {

// A bitmap with its canvas: a width x height grid of pixels and the drawing operations the
// program uses, with the drawing rules of a classic raster canvas:
//  - a rectangle leaves out its right and bottom edges,
//  - a line leaves out its end point,
//  - everything is clipped at the edges; nothing is ever written outside the grid.
// Coordinates are pixels, (0, 0) top left, y downward. Drawing allocates nothing. A raster is
// used on one thread at a time.
class Raster {
 public:
  // REQUIRES: width > 0, height > 0. Every pixel starts black.
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Rows of Width() pixels, 0xFFRRGGBB, one row after the other. The pixels may move to
  // another raster (SwapPixels): take the address anew each time. Writing access gives the
  // picture a new ContentStamp; write through it only until the stamp is read again.
  Pixel* Bits() {
    Touch();
    return pixels_.data();
  }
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
    Touch();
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

  // Exchanges the pixels (and their stamps) with other's, without copying; pens, brushes and
  // positions stay. REQUIRES: other has the same width and height.
  void SwapPixels(Raster& other) noexcept;

  // Names the picture the pixels hold: it changes with every drawing operation and every
  // writing access to Bits(), travels with the pixels in SwapPixels and is copied with them.
  // Two rasters with the same stamp hold the same picture; a stamp is never given twice.
  std::uint64_t ContentStamp() const { return stamp_; }

 private:
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void FillClipped(int left, int top, int right, int bottom, Pixel pixel);
  void Touch() { stamp_ = ++lastStamp_; }

  static inline std::uint64_t lastStamp_ = 0;

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  TColor penColor_ = clBlack;
  Pixel penPixel_ = PixelFromColor(clBlack);
  Pixel brushPixel_ = PixelFromColor(clWhite);
  int penX_ = 0;
  int penY_ = 0;
  std::uint64_t stamp_ = ++lastStamp_;
};

}  // namespace sternwirbel
