/*
 * Draws one picture in two forms, as SVG text on a fixed 256-unit square and as an image of the
 * requested size. Both take their two arms from SpiralArm, half a turn apart, and paint in the
 * same order: black rounded square, white arms, then a glow over the centre. The corner and glow
 * proportions are written out in each function, so a change to one needs the same change in the
 * other to keep them alike.
 */
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>

#include "ui/resources/pictures.h"

namespace {

// One arm of a logarithmic spiral as a filled band that narrows towards its tip.
QPainterPath SpiralArm(double startAngle, double size) {
  constexpr int kSteps = 120;
  constexpr double kTurn = 1.35 * 2 * M_PI;
  const double innerRadius = 0.05 * size;
  // Chosen so that the radius reaches 0.46 of the size at the last step: for size 256 it grows
  // from 12.8 to about 117.8.
  const double growth = std::log(0.46 * size / innerRadius) / kTurn;
  QPolygonF outer;
  QPolygonF inner;
  for (int step = 0; step <= kSteps; ++step) {
    const double t = kTurn * step / kSteps;
    const double radius = innerRadius * std::exp(growth * t);
    // One factor shrinks to 0.15 at the tip while the other grows with the radius, so the band
    // does not thin evenly: at size 256 the half width is about 7.0 at the start, 7.3 halfway and
    // 4.5 at the tip.
    const double halfWidth =
        0.055 * size * (1.0 - 0.85 * step / kSteps) * (radius / (0.25 * size) + 0.3);
    const double angle = startAngle + t;
    // The sine is negated because y points down in the picture; a growing angle turns
    // counterclockwise on screen.
    const QPointF direction(std::cos(angle), -std::sin(angle));
    outer << direction * (radius + halfWidth);
    // Prepended, so this edge runs back from the tip to the centre and joins the outer edge as one
    // outline that does not cross over.
    inner.prepend(direction * std::max(radius - halfWidth, 0.0));
  }
  QPainterPath arm;
  arm.addPolygon(outer + inner);
  arm.closeSubpath();
  return arm;
}

}  // namespace

QString IconSvg() {
  constexpr int kSize = 256;
  QString svg;
  QTextStream out(&svg);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
         "256\">\n"
      << "  <defs><radialGradient id=\"core\" cx=\"128\" cy=\"128\" r=\"" << 0.14 * kSize
      << "\" gradientUnits=\"userSpaceOnUse\">"
      << "<stop offset=\"0\" stop-color=\"#fff\"/><stop offset=\"0.55\" stop-color=\"#fff\" "
         "stop-opacity=\"0.86\"/>"
      << "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></radialGradient></defs>\n"
      << "  <rect width=\"256\" height=\"256\" rx=\"" << 0.12 * kSize << "\" fill=\"#000\"/>\n";
  for (double start : {0.0, M_PI}) {
    const QPainterPath arm = SpiralArm(start, kSize).translated(kSize / 2.0, kSize / 2.0);
    out << "  <path fill=\"#fff\" d=\"";
    for (int k = 0; k < arm.elementCount(); ++k) {
      const QPainterPath::Element point = arm.elementAt(k);
      // The arm is built from straight pieces only, so move and line commands are enough to write
      // it.
      out << (point.isMoveTo() ? "M" : "L") << QString::number(point.x, 'f', 2) << ','
          << QString::number(point.y, 'f', 2) << ' ';
    }
    out << "Z\"/>\n";
  }
  out << "  <circle cx=\"128\" cy=\"128\" r=\"" << 0.14 * kSize
      << "\" fill=\"url(#core)\"/>\n</svg>\n";
  return svg;
}

QImage IconPicture(int size) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const double corner = 0.12 * size;
  painter.drawRoundedRect(QRectF(0, 0, size, size), corner, corner);

  // The arms and the glow are drawn around the origin, which moves to the middle only after the
  // square is placed from the corner.
  painter.translate(size / 2.0, size / 2.0);
  painter.setBrush(Qt::white);
  painter.drawPath(SpiralArm(0, size));
  painter.drawPath(SpiralArm(M_PI, size));
  QRadialGradient core(QPointF(0, 0), 0.14 * size);
  core.setColorAt(0, Qt::white);
  // Alpha 220 of 255 is the 0.86 opacity of the SVG's middle stop.
  core.setColorAt(0.55, QColor(255, 255, 255, 220));
  core.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setBrush(core);
  painter.drawEllipse(QPointF(0, 0), 0.14 * size, 0.14 * size);
  return picture;
}
