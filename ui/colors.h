/*
 * Red sits in the lowest byte, so 0x0000FF gives pure red; bits 24 and up are dropped.
 */
#pragma once

#include <QColor>

#include "model/base/tcolor.h"

// $00BBGGRR to the toolkit's colour.
inline QColor QColorFromTColor(sternwirbel::TColor color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}
