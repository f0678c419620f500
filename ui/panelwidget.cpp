/*
 * Fills the panel with its palette's window colour, lets the widget style paint over that, then
 * draws light lines at the top and left and dark ones at the bottom and right.
 */
#include "ui/panelwidget.h"

#include <QPainter>
#include <QStyleOption>

#include "ui/colors.h"

PanelWidget::PanelWidget(QWidget* parent, sternwirbel::TColor color) : QWidget(parent) {
  QPalette face = palette();
  face.setColor(QPalette::Window, QColorFromTColor(color));
  setPalette(face);
  setAutoFillBackground(true);
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
  const QRect bevel = rect();
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(bevel.topLeft(), bevel.topRight());
  painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
  // Drawn after the light lines, so the bottom-left and top-right corner pixels, which both pens
  // touch, end up dark.
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
  painter.drawLine(bevel.topRight(), bevel.bottomRight());
}
