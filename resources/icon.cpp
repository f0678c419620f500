/*
 * Paints a white two-armed spiral with a glowing core on a black rounded square. Lengths are
 * fractions of the size asked for, so the picture scales as a whole. SpiralArm builds an arm
 * around the origin, which IconPicture first moves to the middle.
 */
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "resources/pictures.h"

namespace {

// One arm of a logarithmic spiral as a filled band that narrows towards its tip.
QPainterPath SpiralArm(double startAngle, double size) {
  constexpr int kSteps = 120;
  constexpr double kTurn = 1.35 * 2 * M_PI;
  const double innerRadius = 0.05 * size;
  // Takes the radius from 0.05 size to 0.46 size over kTurn; with the tip's half width of about
  // 0.018 size the arm stays inside the square.
  const double growth = std::log(0.46 * size / innerRadius) / kTurn;
  QPolygonF outer;
  QPolygonF inner;
  for (int step = 0; step <= kSteps; ++step) {
    const double t = kTurn * step / kSteps;
    const double radius = innerRadius * std::exp(growth * t);
    const double halfWidth = 0.055 * size * (1.0 - 0.85 * step / kSteps) * (radius / (0.25 * size) + 0.3);
    const double angle = startAngle + t;
    // The sine is negated because the picture's y grows downward.
    const QPointF direction(std::cos(angle), -std::sin(angle));
    outer << direction * (radius + halfWidth);
    // Prepending runs the inner edge from tip to centre, so outer + inner is one outline.
    inner.prepend(direction * std::max(radius - halfWidth, 0.0));
  }
  QPainterPath arm;
  arm.addPolygon(outer + inner);
  arm.closeSubpath();
  return arm;
}

}  // namespace

QImage IconPicture(int size) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const double corner = 0.12 * size;
  painter.drawRoundedRect(QRectF(0, 0, size, size), corner, corner);

  painter.translate(size / 2.0, size / 2.0);
  painter.setBrush(Qt::white);
  painter.drawPath(SpiralArm(0, size));
  painter.drawPath(SpiralArm(M_PI, size));
  QRadialGradient core(QPointF(0, 0), 0.14 * size);
  core.setColorAt(0, Qt::white);
  core.setColorAt(0.55, QColor(255, 255, 255, 220));
  core.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setBrush(core);
  painter.drawEllipse(QPointF(0, 0), 0.14 * size, 0.14 * size);
  return picture;
}
