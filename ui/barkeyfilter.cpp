/*
 * Turns a plain navigation key pressed on a bar into a new position: the event filter asks
 * BarKeyOf which key it is, has PositionAfterKey work out the value from the bar's range and
 * steps, and sets it.
 */
#include "ui/barkeyfilter.h"

#include <QAbstractSlider>
#include <QKeyEvent>
#include <optional>

#include "handlers/barkeys.h"

using sternwirbel::BarKey;

std::optional<BarKey> BarKeyOf(const QKeyEvent& event) {
  // The keypad flag is let through, so arrows on the keypad count too; with Shift, Ctrl or Alt
  // held the event passes on to the bar.
  if (event.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left:
      return BarKey::Left;
    case Qt::Key_Up:
      return BarKey::Up;
    case Qt::Key_Right:
      return BarKey::Right;
    case Qt::Key_Down:
      return BarKey::Down;
    case Qt::Key_PageUp:
      return BarKey::PageUp;
    case Qt::Key_PageDown:
      return BarKey::PageDown;
    case Qt::Key_Home:
      return BarKey::Home;
    case Qt::Key_End:
      return BarKey::End;
    default:
      return std::nullopt;
  }
}

void BarKeyFilter::Install(QAbstractSlider* bar) { bar->installEventFilter(new BarKeyFilter(bar)); }

bool BarKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const std::optional<BarKey> key = BarKeyOf(*static_cast<QKeyEvent*>(event));
  if (!key) return false;
  auto* bar = static_cast<QAbstractSlider*>(watched);
  bar->setValue(sternwirbel::PositionAfterKey(
      *key, {bar->minimum(), bar->maximum(), bar->singleStep(), bar->pageStep()}, bar->value()));
  // Consumed even at the end of the range, so Qt's own key handling doesn't act as well.
  return true;
}
