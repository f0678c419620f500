/*
 * Draws each sketch element with a QPainter. Begin or BeginText saves the painter's state and sets
 * pen or font, the element is drawn, and restore drops those settings along with any move or turn.
 * No element therefore depends on the one before it.
 */
#include "ui/resources/paintersketchcanvas.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/resources/infotypography.h"

// Each call must be matched by one restore in the caller, as with BeginText.
void PainterSketchCanvas::Begin(const Stroke& stroke) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, stroke.Smooth);
  painter_.setPen(QPen(stroke.Colour, stroke.Width));
  // Without this a brush left on the painter would fill frames, ellipses and the area under a
  // curve.
  painter_.setBrush(Qt::NoBrush);
}

void PainterSketchCanvas::BeginText(int pixelSize, const QColor& colour) {
  painter_.save();
  painter_.setFont(InfoFont(pixelSize));
  painter_.setPen(colour);
}

void PainterSketchCanvas::Frame(const QRect& outer, const QColor& colour) {
  Begin(Stroke{colour, 1, false});
  // A one-pixel pen makes drawRect cover one pixel more than the rectangle's size, so 269 wide
  // covers the frame's 270.
  painter_.drawRect(outer.adjusted(0, 0, -1, -1));
  painter_.restore();
}

void PainterSketchCanvas::Line(QPointF from, QPointF to, const Stroke& stroke) {
  Begin(stroke);
  painter_.drawLine(from, to);
  painter_.restore();
}

void PainterSketchCanvas::Ellipse(QPointF centre, double rx, double ry, double degrees,
                                  const Stroke& stroke) {
  Begin(stroke);
  // Moving before turning makes the ellipse rotate about its own centre, not the picture's corner.
  painter_.translate(centre);
  painter_.rotate(degrees);
  painter_.drawEllipse(QPointF(0, 0), rx, ry);
  painter_.restore();
}

void PainterSketchCanvas::Polyline(const QPolygonF& points, const Stroke& stroke) {
  // first() below needs at least one point.
  if (points.isEmpty()) return;
  Begin(stroke);
  QPainterPath path(points.first());
  for (qsizetype i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  painter_.drawPath(path);
  painter_.restore();
}

void PainterSketchCanvas::CentredText(const QString& text, QPointF origin, double degrees,
                                      const QRect& box, int pixelSize, const QColor& colour) {
  BeginText(pixelSize, colour);
  painter_.translate(origin);
  painter_.rotate(degrees);
  painter_.drawText(box, Qt::AlignCenter, text);
  painter_.restore();
}

void PainterSketchCanvas::BaselineText(const QString& text, QPointF baseline, int pixelSize,
                                       const QColor& colour) {
  BeginText(pixelSize, colour);
  painter_.drawText(baseline, text);
  painter_.restore();
}
