/*
 * Draws two sketches from the model's functions onto whichever canvas is passed in. Both begin
 * with a grey frame and then turn model values into picture pixels: the ellipses by one scale
 * around the frame's centre, the curves by a linear mapping into a plot area inside the frame. The
 * canvas alone decides whether pixels or vector elements result.
 */
#include "ui/resources/infosketches.h"

#include <cmath>

#include "model/galaxy/rotationlaws.h"
#include "model/generation.h"
#include "ui/resources/infolayout.h"
#include "ui/resources/qttext.h"
#include "ui/resources/sketchcanvas.h"

namespace {

const QColor kFrameGrey(110, 110, 110);
const QColor kNoDarkCurve(181, 101, 29);  // orange-brown
// The sharpness the window starts with, so the sketch shows the galaxy a user first sees.
constexpr int kSketchSharpness = 26;

}  // namespace

void DrawEllipseSketch(SketchCanvas& canvas, const QRect& frame) {
  canvas.Frame(frame, kFrameGrey);
  // QRectF keeps the true middle: (155, 475) for the 270-pixel frame at (20, 340), where QRect's
  // integer centre gives (154, 474).
  const QPointF centre = QRectF(frame).center();
  const double outermost = sternwirbel::InnerSemiMajorAxis(sternwirbel::kEllipseCount);
  // The outermost semi-major axis ends 8 pixels short of the frame's half width: 135 - 8 = 127
  // pixels.
  const double pixelsPerUnit = (frame.width() / 2.0 - 8) / outermost;
  const Stroke axis{infolayout::kRuleGrey, 1, false};
  canvas.Line(QPointF(frame.left() + 4, centre.y()), QPointF(frame.right() - 4, centre.y()), axis);
  canvas.Line(QPointF(centre.x(), frame.top() + 4), QPointF(centre.x(), frame.bottom() - 4), axis);
  const Stroke orbit{Qt::black, 0.8, true};
  const double axisRatio = sternwirbel::AxisRatioFor(kSketchSharpness);
  for (int i = 3; i <= sternwirbel::kEllipseCount; i += 3) {
    const double a = sternwirbel::InnerSemiMajorAxis(i) * pixelsPerUnit;
    // The model's y grows upward; the picture's downward, so the tilt turns the other way.
    canvas.Ellipse(centre, a, a * axisRatio, -sternwirbel::EllipseTilt(i) * 180.0 / M_PI, orbit);
  }
}

void DrawRotationCurves(SketchCanvas& canvas, const QRect& frame) {
  canvas.Frame(frame, kFrameGrey);
  // The wider margins on the left (60) and below (40) hold the axis labels; for kCurves the plot
  // is 405 x 250.
  const QRect plot = frame.adjusted(60, 20, -20, -40);
  const Stroke axis{Qt::black, 1.5, false};
  canvas.Line(plot.bottomLeft(), plot.topLeft(), axis);
  canvas.Line(plot.bottomLeft(), plot.bottomRight(), axis);
  const int label = infolayout::kLabelPixels;
  // Turned by -90 degrees the text reads upward, so the box's width runs along the plot's height,
  // centred on the origin.
  canvas.CentredText(QtText(sternwirbel::TextId::InfoSpeedAxis),
                     QPointF(frame.left() + 22, plot.center().y()), -90,
                     QRect(-plot.height() / 2, -10, plot.height(), 20), label, Qt::black);
  canvas.CentredText(QtText(sternwirbel::TextId::DistanceFromCentre), QPointF(0, 0), 0,
                     QRect(plot.left(), plot.bottom() + 8, plot.width(), 20), label, Qt::black);

  // Slightly above 1, so speed 1 stays below the plot's top: 250 / 1.1 is about 227 of its 250
  // pixels.
  const double topSpeed = 1.1;
  auto toPlot = [&](double i, double speed) {
    return QPointF(plot.left() + plot.width() * i / sternwirbel::kEllipseCount,
                   plot.bottom() - plot.height() * speed / topSpeed);
  };
  // The curve starts at the origin without asking the law for its value at 0. Steps of 0.25 are
  // exact in binary, so the last point falls exactly on kEllipseCount.
  auto curve = [&](double (*law)(double)) {
    QPolygonF points{toPlot(0, 0)};
    for (double i = 0.25; i <= sternwirbel::kEllipseCount; i += 0.25) points << toPlot(i, law(i));
    return points;
  };
  canvas.Polyline(curve(sternwirbel::RotationSpeedDark), Stroke{Qt::black, 2.2, true});
  canvas.Polyline(curve(sternwirbel::RotationSpeedNoDark), Stroke{kNoDarkCurve, 2.2, true});

  const int labelX = static_cast<int>(toPlot(55, 0).x());
  canvas.BaselineText(QtText(sternwirbel::TextId::WithDarkMatter),
                      QPointF(labelX, toPlot(55, sternwirbel::RotationSpeedDark(55)).y() - 8),
                      label, Qt::black);
  canvas.BaselineText(QtText(sternwirbel::TextId::WithoutDarkMatter),
                      QPointF(labelX, toPlot(55, sternwirbel::RotationSpeedNoDark(55)).y() + 18),
                      label, kNoDarkCurve);
}
