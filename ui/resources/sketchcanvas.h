#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>

// A line's colour and width in pixels; smooth lines are antialiased, the others snap to whole
// pixels as the window's frames and axes do.
struct Stroke {
  QColor Colour;
  double Width = 1;
  bool Smooth = false;
};

// What the info page's sketches are drawn on: the window's picture (PainterSketchCanvas) or
// the page's vector graphics (SvgSketchCanvas). Coordinates are the info picture's pixels,
// y growing downward; texts are set in the window's typeface at pixelSize.
class SketchCanvas {
 public:
  virtual ~SketchCanvas() = default;

  // The outline of a rectangle one pixel inside outer's edges, never smooth.
  virtual void Frame(const QRect& outer, const QColor& colour) = 0;
  virtual void Line(QPointF from, QPointF to, const Stroke& stroke) = 0;
  // An ellipse with semi-axes rx, ry, its rx axis turned by degrees (clockwise on screen).
  virtual void Ellipse(QPointF centre, double rx, double ry, double degrees,
                       const Stroke& stroke) = 0;
  virtual void Polyline(const QPolygonF& points, const Stroke& stroke) = 0;
  // text centred in box, where box lies in coordinates moved to origin and turned by degrees.
  virtual void CentredText(const QString& text, QPointF origin, double degrees, const QRect& box,
                           int pixelSize, const QColor& colour) = 0;
  // text starting at the left end of its baseline.
  virtual void BaselineText(const QString& text, QPointF baseline, int pixelSize,
                            const QColor& colour) = 0;
};
