/*
 * Takes over a bar's wheel handling: a wheel event is packed into a WheelTurn, and
 * PositionAfterWheel turns that into the value to set.
 */
#include "ui/barwheelfilter.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QWheelEvent>

BarWheelFilter::BarWheelFilter(QAbstractSlider* bar, sternwirbel::WheelBar kind)
    : QObject(bar), kind_(kind) {}

void BarWheelFilter::Install(QAbstractSlider* bar, sternwirbel::WheelBar kind) {
  bar->installEventFilter(new BarWheelFilter(bar, kind));
}

bool BarWheelFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return false;
  const auto& wheel = *static_cast<QWheelEvent*>(event);
  // The cast holds because Install accepts nothing but a QAbstractSlider.
  auto* bar = static_cast<QAbstractSlider*>(watched);
  const sternwirbel::WheelTurn turn{
      wheel.angleDelta().x(), wheel.angleDelta().y(), wheel.inverted(),
      (wheel.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != Qt::NoModifier};
  // remainder_ is a member of a filter made for one bar, so bars don't share it.
  bar->setValue(sternwirbel::PositionAfterWheel(
      kind_, turn, QApplication::wheelScrollLines(),
      {bar->minimum(), bar->maximum(), bar->singleStep(), bar->pageStep()}, bar->value(),
      remainder_));
  return true;
}
