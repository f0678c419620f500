#include "ui/paintboxwidget.h"

#include <QPaintEvent>
#include <QPainter>

#include "model/galaxystate.h"

PaintBoxWidget::PaintBoxWidget(QWidget* parent)
    : QWidget(parent),
      canvas_(sternwirbel::kDrawingAreaSize, sternwirbel::kDrawingAreaSize),
      screen_(reinterpret_cast<const uchar*>(canvas_.Bits()), canvas_.Width(), canvas_.Height(),
              canvas_.Width() * static_cast<qsizetype>(sizeof(sternwirbel::Pixel)),
              QImage::Format_RGB32) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBoxWidget::Flush() {
  flushing_ = true;
  repaint();
  flushing_ = false;
}

void PaintBoxWidget::Refresh() { repaint(); }

void PaintBoxWidget::paintEvent(QPaintEvent* event) {
  // A repaint we did not ask for loses what was drawn, as on a screen without retained
  // drawing: only the black beneath the drawing area remains.
  if (!flushing_) canvas_.Fill(sternwirbel::clBlack);
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), screen_, event->rect());
}
