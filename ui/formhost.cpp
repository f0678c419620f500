#include "ui/formhost.h"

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

void FormHost::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void FormHost::WaitForMessages(Clock::time_point deadline) {
  if (deadline != Clock::time_point::max()) {
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now());
    if (remaining.count() <= 0) return;
    wakeUp_.start(remaining);
  }
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  wakeUp_.stop();
}

sternwirbel::WindowHost::Clock::duration FormHost::RefreshInterval() {
  if (!pacing_) return Clock::duration::zero();
  const QScreen* screen = paintBox_.screen();
  double rate = screen ? screen->refreshRate() : 0.0;
  if (!(rate >= 1.0)) rate = kFallbackRefreshRate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}
