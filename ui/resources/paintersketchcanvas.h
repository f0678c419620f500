#pragma once

#include "ui/resources/sketchcanvas.h"

class QPainter;

// Draws the sketches into a picture through a painter, which the caller owns and which must
// outlive this canvas. Each call leaves the painter's state as it found it.
class PainterSketchCanvas : public SketchCanvas {
 public:
  explicit PainterSketchCanvas(QPainter& painter) : painter_(painter) {}

  void Frame(const QRect& outer, const QColor& colour) override;
  void Line(QPointF from, QPointF to, const Stroke& stroke) override;
  void Ellipse(QPointF centre, double rx, double ry, double degrees, const Stroke& stroke) override;
  void Polyline(const QPolygonF& points, const Stroke& stroke) override;
  void CentredText(const QString& text, QPointF origin, double degrees, const QRect& box,
                   int pixelSize, const QColor& colour) override;
  void BaselineText(const QString& text, QPointF baseline, int pixelSize,
                    const QColor& colour) override;

 private:
  void Begin(const Stroke& stroke);
  void BeginText(int pixelSize, const QColor& colour);

  QPainter& painter_;
};
