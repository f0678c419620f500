#pragma once

#include <QObject>

class QAbstractSlider;

// Gives a track bar or scroll bar the keys of the window's platform (see PositionAfterKey)
// instead of Qt's, which turn the arrows of a horizontal scroll bar around and raise a track
// bar with Up and Page Up. A key that moves the bar runs its change handler through the bar's
// valueChanged signal, as any other change of position does.
class BarKeyFilter : public QObject {
 public:
  // Installs a filter owned by bar.
  static void Install(QAbstractSlider* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};
