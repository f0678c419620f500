/*
 * Turns each sketch call into one line of SVG text appended to elements_, so the order of calls is
 * the order of painting. The helpers above the class format numbers and strokes and shift aliased
 * lines by half a pixel, which makes crisp SVG edges fall on the painter's pixels. Both kinds of
 * text end in Text, which escapes the string and leaves out attributes that are empty.
 */
#include "ui/resources/svgsketchcanvas.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ui/resources/infotypography.h"

namespace {

// Hundredths of a pixel: finer than any zoom of the page shows.
QString Number(double value) {
  // The two decimals guarantee a point, so only zeros after it go: 12.50 becomes 12.5 and 100.00
  // becomes 100, not 1.
  static const QRegularExpression trailingZeros(QStringLiteral("\\.?0+$"));
  return QString::number(value, 'f', 2).remove(trailingZeros);
}

QString Point(QPointF point) { return Number(point.x()) + QLatin1Char(',') + Number(point.y()); }

// A stroke that is not smooth is as wide as the painter draws it: a whole number of pixels.
double DrawnWidth(const Stroke& stroke) {
  // StrokeAttributes and Snapped both use this width, so the half-pixel shift fits the line
  // written: 0.8 becomes 1 and is shifted, 2.2 becomes 2 and is not.
  return stroke.Smooth ? stroke.Width : std::max(1.0, std::round(stroke.Width));
}

QString StrokeAttributes(const Stroke& stroke) {
  // The leading space separates these attributes from the one they are appended to.
  QString attributes = QStringLiteral(R"( fill="none" stroke="%1" stroke-width="%2")")
                           .arg(stroke.Colour.name(), Number(DrawnWidth(stroke)));
  if (!stroke.Smooth) attributes += QStringLiteral(R"( shape-rendering="crispEdges")");
  return attributes;
}

// The painter's aliased line through x covers pixel x when one pixel wide (x..x+1 of the
// drawing's plane), pixels x-1 and x when two wide: a line of odd width moves half a pixel.
QPointF Snapped(QPointF point, const Stroke& stroke) {
  if (stroke.Smooth || static_cast<int>(DrawnWidth(stroke)) % 2 == 0) return point;
  return point + QPointF(0.5, 0.5);
}

}  // namespace

void SvgSketchCanvas::Frame(const QRect& outer, const QColor& colour) {
  // SVG centres a stroke on its path. A 270-pixel frame at x = 20 gets x = 20.5 and width 269, so
  // its stroke runs from 20 to 290.
  elements_ +=
      QStringLiteral(R"(<rect x="%1" y="%2" width="%3" height="%4"%5/>)")
          .arg(Number(outer.left() + 0.5), Number(outer.top() + 0.5), Number(outer.width() - 1),
               Number(outer.height() - 1), StrokeAttributes(Stroke{colour, 1, false})) +
      QLatin1Char('\n');
}

void SvgSketchCanvas::Line(QPointF from, QPointF to, const Stroke& stroke) {
  const QPointF a = Snapped(from, stroke);
  const QPointF b = Snapped(to, stroke);
  // Square caps are QPen's default; they lengthen the line by half its width at both ends, so the
  // end pixels are covered too.
  elements_ +=
      QStringLiteral(R"(<line x1="%1" y1="%2" x2="%3" y2="%4"%5 stroke-linecap="square"/>)")
          .arg(Number(a.x()), Number(a.y()), Number(b.x()), Number(b.y()),
               StrokeAttributes(stroke)) +
      QLatin1Char('\n');
}

void SvgSketchCanvas::Ellipse(QPointF centre, double rx, double ry, double degrees,
                              const Stroke& stroke) {
  const QPointF c = Snapped(centre, stroke);
  // SVG applies the rightmost transform first: the ellipse turns about the origin, then moves to
  // its centre. The raw string needs its own delimiter because the text contains a parenthesis
  // followed by a quote.
  elements_ +=
      QStringLiteral(R"svg(<ellipse rx="%1" ry="%2" transform="translate(%3) rotate(%4)"%5/>)svg")
          .arg(Number(rx), Number(ry), Point(c), Number(degrees), StrokeAttributes(stroke)) +
      QLatin1Char('\n');
}

void SvgSketchCanvas::Polyline(const QPolygonF& points, const Stroke& stroke) {
  QStringList coordinates;
  for (const QPointF& point : points) coordinates << Point(Snapped(point, stroke));
  // Square caps and bevel joins match the defaults of the painter's pen.
  elements_ +=
      QStringLiteral(R"(<polyline points="%1"%2 stroke-linecap="square" stroke-linejoin="bevel"/>)")
          .arg(coordinates.join(QLatin1Char(' ')), StrokeAttributes(stroke)) +
      QLatin1Char('\n');
}

void SvgSketchCanvas::Text(const QString& text, QPointF at, const QString& anchor,
                           const QString& transform, int pixelSize, const QColor& colour) {
  // A single arg call replaces all markers in one pass, so a percent sign and digit inside text
  // are not taken for a marker.
  elements_ +=
      QStringLiteral(R"(<text x="%1" y="%2" font-size="%3" fill="%4"%5%6>%7</text>)")
          .arg(
              Number(at.x()), Number(at.y()), QString::number(pixelSize), colour.name(),
              anchor.isEmpty() ? QString() : QStringLiteral(R"( text-anchor="%1")").arg(anchor),
              transform.isEmpty() ? QString() : QStringLiteral(R"( transform="%1")").arg(transform),
              text.toHtmlEscaped()) +
      QLatin1Char('\n');
}

void SvgSketchCanvas::CentredText(const QString& text, QPointF origin, double degrees,
                                  const QRect& box, int pixelSize, const QColor& colour) {
  // SVG places text by its baseline, so the painter's vertical centring is worked out here. With
  // box top -10, height 20, ascent 12 and descent 3, the baseline is -10 + 2.5 + 12 = 4.5.
  const QFontMetricsF metrics(InfoFont(pixelSize));
  // As the painter centres one line: its ascent and descent together in the middle of box.
  const double baseline =
      box.top() + (box.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
  QString transform;
  if (origin != QPointF(0, 0) || degrees != 0)
    transform = QStringLiteral("translate(%1) rotate(%2)").arg(Point(origin), Number(degrees));
  // The position is in box's own coordinates; the transform, if there is one, carries it to origin
  // and turns it.
  Text(text, QPointF(QRectF(box).center().x(), baseline), QStringLiteral("middle"), transform,
       pixelSize, colour);
}

void SvgSketchCanvas::BaselineText(const QString& text, QPointF baseline, int pixelSize,
                                   const QColor& colour) {
  // With no anchor given, SVG starts left-to-right text at the point itself, as drawText does.
  Text(text, baseline, QString(), QString(), pixelSize, colour);
}
