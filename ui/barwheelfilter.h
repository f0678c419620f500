#pragma once

#include <QObject>

#include "handlers/barwheel.h"

class QAbstractSlider;

// Moves a track bar or scroll bar under the mouse wheel by the program's rule (see
// PositionAfterWheel), the one the page follows too, with the number of lines a notch
// scrolls as the platform sets it. A wheel event that moves the bar runs its change handler
// through the bar's valueChanged signal, as any other change of position does.
class BarWheelFilter : public QObject {
 public:
  // Installs a filter owned by bar, which answers the wheel as a bar of the given kind.
  static void Install(QAbstractSlider* bar, sternwirbel::WheelBar kind);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BarWheelFilter(QAbstractSlider* bar, sternwirbel::WheelBar kind);

  sternwirbel::WheelBar kind_;
  sternwirbel::WheelRemainder remainder_;
};
