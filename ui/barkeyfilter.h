#pragma once

#include <QObject>
#include <optional>

#include "handlers/barkeys.h"

class QAbstractSlider;
class QKeyEvent;

// The bar key a key press is, if any: the arrows, Page Up and Down, Home and End, unmodified.
std::optional<sternwirbel::BarKey> BarKeyOf(const QKeyEvent& event);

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
