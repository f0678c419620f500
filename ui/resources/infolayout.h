#pragma once

#include <QColor>
#include <QRect>

// Where the info page's parts lie, in pixels of its 1030 x 630 picture, shared by the
// window's picture and the page's HTML so that both put everything in the same place.
namespace infolayout {

inline constexpr int kWidth = 1030;
inline constexpr int kHeight = 630;
inline constexpr int kMargin = 20;
inline constexpr int kColumnGap = 20;
inline constexpr int kColumnWidth = (kWidth - 2 * kMargin - kColumnGap) / 2;
inline constexpr int kLeftX = kMargin;
inline constexpr int kRightX = kMargin + kColumnWidth + kColumnGap;

// Pixel sizes of the window's typeface: heading (bold), column text, the diagram's labels.
inline constexpr int kHeadingPixels = 24;
inline constexpr int kTextPixels = 14;
inline constexpr int kLabelPixels = 13;

inline constexpr QRect kHeadingBox(0, 10, kWidth, 34);
// The grey rule under the heading: one pixel high.
inline const QColor kRuleGrey(150, 150, 150);
inline constexpr QRect kRule(kMargin, 52, kWidth - 2 * kMargin + 1, 1);
inline constexpr QRect kLeftColumn(kLeftX, 66, kColumnWidth, 270);
inline constexpr QRect kRightColumn(kRightX, 66, kColumnWidth, 230);
inline constexpr QRect kEllipseSketch(kLeftX, 340, 270, 270);
inline constexpr QRect kModelColumn(kEllipseSketch.right() + 16, 350,
                                    kColumnWidth - kEllipseSketch.width() - 16, 260);
inline constexpr QRect kCurves(kRightX, 300, kColumnWidth, 310);

}  // namespace infolayout
