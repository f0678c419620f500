#pragma once

#include <QWidget>

#include "model/base/tcolor.h"

// A panel: a face in its own colour with a raised one-pixel bevel. Under the visual style the
// style sheet paints the face instead, as a themed panel does.
class PanelWidget : public QWidget {
 public:
  PanelWidget(QWidget* parent, sternwirbel::TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
