#include "ui/paintboxwidget.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "model/base/screenpoint.h"
#include "model/base/viewcolours.h"

namespace {
// Formats whose pixels 0xFFRRGGBB are the raster's own: opaque alpha, red, green, blue.
bool HoldsRasterPixels(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}
}  // namespace

PaintBoxWidget::PaintBoxWidget(QWidget* parent)
    : QWidget(parent), canvas_(sternwirbel::kDrawingAreaSize, sternwirbel::kDrawingAreaSize) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBoxWidget::Flush() {
  flushing_ = true;
  repaint();
  flushing_ = false;
}

void PaintBoxWidget::Refresh() { repaint(); }

QImage::Format PaintBoxWidget::BackingStoreFormat() {
  QBackingStore* store = backingStore();
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  if (device != nullptr && device->devType() == QInternal::Image) {
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    if (HoldsRasterPixels(format)) return format;
  }
  return QImage::Format_RGB32;
}

const QImage& PaintBoxWidget::ScreenImage() {
  const auto* bits = reinterpret_cast<const uchar*>(std::as_const(canvas_).Bits());
  const QImage::Format format = BackingStoreFormat();
  for (const QImage& screen : screens_) {
    if (screen.constBits() == bits && screen.format() == format) return screen;
  }
  QImage& screen = screens_[nextScreen_];
  nextScreen_ = (nextScreen_ + 1) % screens_.size();
  screen = QImage(bits, canvas_.Width(), canvas_.Height(),
                  canvas_.Width() * static_cast<qsizetype>(sizeof(sternwirbel::Pixel)), format);
  return screen;
}

void PaintBoxWidget::paintEvent(QPaintEvent* event) {
  // A repaint we did not ask for loses what was drawn, as on a screen without retained
  // drawing: only the black beneath the drawing area remains.
  if (!flushing_) canvas_.Fill(sternwirbel::clBlack);
  QPainter painter(this);
  // The pixels are opaque, so copying them is what blending them over would give; it spares
  // the blend's per-pixel test where the backing store's format has an alpha channel (X11).
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(event->rect().topLeft(), projector_ ? ProjectorImage() : ScreenImage(),
                    event->rect());
}

const QImage& PaintBoxWidget::ProjectorImage() {
  if (projectorScreen_.size() != QSize(canvas_.Width(), canvas_.Height()))
    projectorScreen_ = QImage(canvas_.Width(), canvas_.Height(), QImage::Format_RGB32);
  auto* target = reinterpret_cast<sternwirbel::Pixel*>(projectorScreen_.bits());
  sternwirbel::ToViewColours(std::as_const(canvas_).Bits(), target,
                             static_cast<std::size_t>(canvas_.Width()) * canvas_.Height(), true);
  return projectorScreen_;
}

QImage PaintBoxWidget::ShownImage() {
  return (projector_ ? ProjectorImage() : ScreenImage()).convertToFormat(QImage::Format_RGB32);
}
