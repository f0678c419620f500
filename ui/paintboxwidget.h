#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "model/base/raster.h"

// The drawing area. What the program draws on its canvas goes to the screen when flushed and
// is not retained: any other repaint (the window uncovered, resized, or Refresh) shows black
// until the program draws again. The canvas is owned here and lives as long as the widget; its
// pixels may trade places with another picture's (Raster::SwapPixels) between flushes.
class PaintBoxWidget : public QWidget {
 public:
  explicit PaintBoxWidget(QWidget* parent);

  sternwirbel::Raster& Canvas() { return canvas_; }
  // Shows the canvas as it stands, at once.
  void Flush();
  // Repaints at once as the window system would: the area turns black.
  void Refresh();

  // Shows the canvas in projector colours (see viewcolours.h) or as it is; repaint to see it.
  void SetProjectorColours(bool on) { projector_ = on; }
  // The area as it is shown now: the canvas in the view's colours.
  QImage ShownImage();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The canvas's pixels as an image in the backing store's own format, so that the toolkit
  // copies them without converting or blending. Allocates only the first time it meets a
  // pixel buffer (the canvas holds one of two in turn).
  const QImage& ScreenImage();
  QImage::Format BackingStoreFormat();
  // The canvas's pixels in projector colours.
  const QImage& ProjectorImage();

  sternwirbel::Raster canvas_;
  std::array<QImage, 2> screens_;  // each shares the pixels of one buffer
  std::size_t nextScreen_ = 0;
  bool flushing_ = false;
  bool projector_ = false;
  QImage projectorScreen_;  // the canvas in projector colours, made on each repaint
};
