#pragma once

#include <QImage>
#include <QString>

// The QR code of text (UTF-8, error correction level M) as a picture: black modules on white,
// each modulePixels square, with the quiet zone of four modules that readers need around it.
// Drawn by Nayuki's QR code generator (Debian's libqrcodegencpp). A null image for a text too
// long for any QR code.
QImage QrCodeImage(const QString& text, int modulePixels);
