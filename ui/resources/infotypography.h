#pragma once

#include <QFont>
#include <QTextDocument>
#include <memory>

#include "handlers/textids.h"

// How the info picture sets its texts, for the picture itself and for whoever measures it.

// The window's typeface at pixelSize pixels.
QFont InfoFont(int pixelSize, bool bold = false);

// One of the info page's HTML columns (InfoLeftColumn, ...) laid out as the picture draws it:
// width pixels wide, at infolayout::kTextPixels, without a margin; its height is the column's.
std::unique_ptr<QTextDocument> InfoColumnDocument(sternwirbel::TextId html, double width);
