/*
 * Paints a filled, outlined rectangle that covers its whole area itself, so Qt need not erase it
 * first.
 */
#include "ui/shapewidget.h"

#include <QPainter>

#include "ui/colors.h"

ShapeWidget::ShapeWidget(QWidget* parent, sternwirbel::TColor fill) : QWidget(parent), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColorFromTColor(fill_));
  painter.setPen(Qt::black);
  // The pen adds a pixel at the right and bottom, hence one less each way.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
