#include "ui/formhost.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QScreen>
#include <chrono>

namespace {
constexpr double kFallbackRefreshRate = 60.0;
}

FormHost::FormHost(PaintBoxWidget& paintBox) : paintBox_(paintBox) {
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
}

void FormHost::ProcessMessages() {
  // On X11, Qt's GLib event dispatcher handles the window-system events that its reader thread
  // has queued only in a pass that has counted a wake-up since the last one it spent on posted
  // events. A wake-up of our own first makes this pass take every message waiting now, as the
  // pump promises, whatever that count says; without it a close request could wait for the next
  // mouse or key event.
  if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
    dispatcher->wakeUp();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void FormHost::WaitForMessages(Clock::time_point deadline) {
  if (deadline != Clock::time_point::max()) {
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now());
    if (remaining.count() <= 0) return;
    wakeUp_.start(remaining);
  }
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  wakeUp_.stop();
}

void FormHost::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

sternwirbel::WindowHost::Clock::duration FormHost::RefreshInterval() {
  if (!pacing_) return Clock::duration::zero();
  const QScreen* screen = paintBox_.screen();
  double rate = screen ? screen->refreshRate() : 0.0;
  if (!(rate >= 1.0)) rate = kFallbackRefreshRate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}
