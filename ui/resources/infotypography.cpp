/*
 * Supplies the font and the column layout shared by drawing and measuring, so both get the same
 * line breaks.
 */
#include "ui/resources/infotypography.h"

#include "ui/resources/infolayout.h"
#include "ui/resources/qttext.h"

QFont InfoFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

std::unique_ptr<QTextDocument> InfoColumnDocument(sternwirbel::TextId html, double width) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(InfoFont(infolayout::kTextPixels));
  document->setTextWidth(width);
  // Qt's default margin would indent the text and narrow its lines.
  document->setDocumentMargin(0);
  document->setHtml(QtText(html));
  return document;
}
