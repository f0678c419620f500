#pragma once

#include <QImage>
#include <QWidget>

#include "model/raster.h"

// The drawing area. What the program draws on its canvas goes to the screen when flushed and
// is not retained: any other repaint (the window uncovered, resized, or Refresh) shows black
// until the program draws again. The canvas is owned here and lives as long as the widget.
class PaintBoxWidget : public QWidget {
 public:
  explicit PaintBoxWidget(QWidget* parent);

  sternwirbel::Raster& Canvas() { return canvas_; }
  // Shows the canvas as it stands, at once.
  void Flush();
  // Repaints at once as the window system would: the area turns black.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  sternwirbel::Raster canvas_;
  QImage screen_;  // shares canvas_'s pixels
  bool flushing_ = false;
};
