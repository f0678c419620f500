#pragma once

// The windows a program under test has mapped on the X server, found with xdotool, and the
// wait for the one a test needs.

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>

namespace sternwirbel::testing {

// A command's standard output, trimmed; empty when it did not finish within 20 s.
inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

struct ProgramWindow {
  QString id;
  QString name;
};

// The visible windows of the process, with their names at this moment.
inline QList<ProgramWindow> VisibleWindowsOf(qint64 pid) {
  QList<ProgramWindow> windows;
  const QString ids =
      RunTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
  for (const QString& id : ids.split('\n', Qt::SkipEmptyParts))
    windows.append({id, RunTool("xdotool", {"getwindowname", id})});
  return windows;
}

struct WindowSearch {
  std::optional<ProgramWindow> found;
  QList<ProgramWindow> lastSeen;  // what the last look found, to name in a failure
};

// Looks for a wanted window of the process until one shows or boundMs have passed. Polled
// against the clock: QTRY's loop counts its steps rather than the time, and on a busy machine
// it gave up within a second, while the window was still to come. A program may map a window
// of its own before the main one has its name, hence the predicate.
inline WindowSearch WaitForWindowOf(qint64 pid,
                                    const std::function<bool(const ProgramWindow&)>& wanted,
                                    int boundMs) {
  WindowSearch search;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    search.lastSeen = VisibleWindowsOf(pid);
    for (const ProgramWindow& window : search.lastSeen)
      if (wanted(window)) {
        search.found = window;
        return search;
      }
    if (waited.elapsed() >= boundMs) return search;
    QTest::qWait(50);
  }
}

// The names of the windows, for a failure's message.
inline QString WindowNames(const QList<ProgramWindow>& windows) {
  QStringList names;
  for (const ProgramWindow& window : windows) names << window.name;
  return names.join(", ");
}

}  // namespace sternwirbel::testing
