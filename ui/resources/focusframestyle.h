#pragma once

#include <QProxyStyle>

// The toolkit's style with a focus frame on the bars it draws itself: a scroll bar or a
// slider that has the focus gets a black frame kFocusFrameWidth pixels wide along the inside
// of its rectangle, which stands out at least 3:1 (WCAG's contrast of relative luminances)
// against every pixel it covers in the unfocused look. The style sheet gives the buttons and
// edit boxes the same frame.
class FocusFrameStyle : public QProxyStyle {
 public:
  static constexpr int kFocusFrameWidth = 2;

  // Takes ownership of base.
  explicit FocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};
