/*
 * Paints the held picture at its own size and lets mouse events through to what lies beneath.
 */
#include "ui/imagewidget.h"

#include <QPainter>

ImageWidget::ImageWidget(QWidget* parent, QImage picture)
    : QWidget(parent), picture_(std::move(picture)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}
