/*
 * Paints the info page into one image: heading, rule, text columns and the two sketches, at the
 * places infolayout gives. The columns are HTML laid out as Qt text documents. The sketches go
 * through a canvas wrapped around the same painter, so all of it lands on one white ground.
 */
#include <QPainter>

#include "ui/resources/infolayout.h"
#include "ui/resources/infosketches.h"
#include "ui/resources/infotypography.h"
#include "ui/resources/paintersketchcanvas.h"
#include "ui/resources/pictures.h"
#include "ui/resources/qttext.h"

namespace {

void DrawRichText(QPainter& painter, const QRectF& box, sternwirbel::TextId html) {
  const auto document = InfoColumnDocument(html, box.width());
  painter.save();
  // drawContents starts at the painter's origin and clips to the rectangle it is given, so text
  // taller than box is cut off.
  painter.translate(box.topLeft());
  document->drawContents(&painter, QRectF(0, 0, box.width(), box.height()));
  painter.restore();
}

}  // namespace

QImage InfoPicture() {
  using namespace infolayout;
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);

  painter.setFont(InfoFont(kHeadingPixels, true));
  painter.setPen(Qt::black);
  painter.drawText(kHeadingBox, Qt::AlignCenter, QtText(sternwirbel::TextId::InfoHeading));
  painter.setPen(QPen(kRuleGrey, 1));
  painter.drawLine(kRule.topLeft(), kRule.topRight());

  DrawRichText(painter, kLeftColumn, sternwirbel::TextId::InfoLeftColumn);
  DrawRichText(painter, kRightColumn, sternwirbel::TextId::InfoRightColumn);

  PainterSketchCanvas canvas(painter);
  DrawEllipseSketch(canvas, kEllipseSketch);
  DrawRichText(painter, kModelColumn, sternwirbel::TextId::InfoModelColumn);
  DrawRotationCurves(canvas, kCurves);
  return picture;
}
