#pragma once

#include <QString>

#include "ui/resources/sketchcanvas.h"

// Writes the sketches as the elements of an SVG drawing in the info picture's coordinates.
// Strokes that are not smooth are moved by half a pixel and drawn with crisp edges, so they
// cover the same whole pixels as the painter's; texts name the page's copy of the window's
// typeface. The fonts' metrics come from the application's fonts, so a QGuiApplication with
// the window's font substitutes must exist.
class SvgSketchCanvas : public SketchCanvas {
 public:
  void Frame(const QRect& outer, const QColor& colour) override;
  void Line(QPointF from, QPointF to, const Stroke& stroke) override;
  void Ellipse(QPointF centre, double rx, double ry, double degrees, const Stroke& stroke) override;
  void Polyline(const QPolygonF& points, const Stroke& stroke) override;
  void CentredText(const QString& text, QPointF origin, double degrees, const QRect& box,
                   int pixelSize, const QColor& colour) override;
  void BaselineText(const QString& text, QPointF baseline, int pixelSize,
                    const QColor& colour) override;

  // The elements written so far, one a line.
  const QString& Elements() const { return elements_; }

 private:
  void Text(const QString& text, QPointF at, const QString& anchor, const QString& transform,
            int pixelSize, const QColor& colour);

  QString elements_;
};
