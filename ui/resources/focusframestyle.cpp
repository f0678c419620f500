/*
 * Lets the base style draw the control first and then paints the frame over it, so the frame
 * covers the bar's edge pixels. Other controls, and bars without the focus, are left as drawn.
 */
#include "ui/resources/focusframestyle.h"

#include <QPainter>
#include <QStyleOptionComplex>

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  const bool bar = control == CC_ScrollBar || control == CC_Slider;
  if (!bar || !(option->state & State_HasFocus)) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(Qt::NoPen);
  painter->setBrush(Qt::black);
  const QRect outer = option->rect;
  const QRect inner =
      outer.adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth, -kFocusFrameWidth);
  // Clipping to the ring between the rectangles keeps the fill off the bar's inside: of 100 by 20
  // pixels, the inner 96 by 16 stay untouched.
  painter->setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
  painter->drawRect(outer);
  painter->restore();
}
