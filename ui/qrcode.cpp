/*
 * Turns the encoder's grid of modules into pixels. The image starts out white, so only dark
 * modules are painted, each as a square block shifted right and down by the quiet zone.
 */
#include "ui/qrcode.h"

#include <qrcodegen.hpp>
#include <stdexcept>

QImage QrCodeImage(const QString& text, int modulePixels) {
  constexpr int kQuietModules = 4;
  try {
    const qrcodegen::QrCode code =
        qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
    // The margin counts on both sides: a code of 21 modules becomes 29, which at 4 pixels each
    // makes 116 pixels a side.
    const int modules = code.getSize() + 2 * kQuietModules;
    QImage image(modules * modulePixels, modules * modulePixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code.getSize(); ++y) {
      for (int x = 0; x < code.getSize(); ++x) {
        if (!code.getModule(x, y)) continue;
        for (int dy = 0; dy < modulePixels; ++dy) {
          auto* row =
              reinterpret_cast<QRgb*>(image.scanLine((y + kQuietModules) * modulePixels + dy));
          for (int dx = 0; dx < modulePixels; ++dx)
            row[(x + kQuietModules) * modulePixels + dx] = qRgb(0, 0, 0);
        }
      }
    }
    return image;
  } catch (const qrcodegen::data_too_long&) {
    return {};
  }
}
