#pragma once

#include <QWidget>

#include "model/base/tcolor.h"

// A filled rectangle with a one-pixel black outline, drawn on its parent's surface. It takes
// no input and never has the focus.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(QWidget* parent, sternwirbel::TColor fill);
  sternwirbel::TColor Fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  sternwirbel::TColor fill_;
};
