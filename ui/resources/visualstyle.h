#pragma once

#include <QString>

class QApplication;

// The visual style applied at start, by name.
inline const QString kStartStyleName = QStringLiteral("Aqua Light Slate");

// Applies the visual style of that name to the whole application: the toolkit's Fusion look
// with a focus frame on its bars (FocusFrameStyle), our palette and style sheet. Returns false, and
// changes nothing, when no style of that name is carried by the program.
bool ApplyVisualStyle(QApplication& application, const QString& name);
