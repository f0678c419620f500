#pragma once

#include <QApplication>
#include <QStringList>
#include <QtTest>
#include <memory>

#include "model/galaxystate.h"
#include "ui/startup.h"
#include "ui/unit1.h"

// The real window as the window tests open it: the application prepared as start-up prepares
// it, run-time errors collected in errors_ instead of shown in a box, and a window of its own
// over a fresh model state for each test. A test class derives from it after QObject.
class WindowFixture {
 protected:
  // Once per test program, before the first window (initTestCase).
  void PrepareApplicationOnce() {
    PrepareApplication(*qApp);
    TForm1::SetErrorReporter([this](QWidget*, const QString& message) { errors_ << message; });
  }

  // A new model state and its window, shown, with no errors collected yet. True once the
  // window is active; false if it never became so.
  [[nodiscard]] bool OpenWindow() {
    form_.reset();
    errors_.clear();
    state_ = std::make_unique<sternwirbel::GalaxyState>();
    form_ = std::make_unique<TForm1>(*state_);
    form_->show();
    return QTest::qWaitForWindowActive(form_.get());
  }

  void CloseWindow() { form_.reset(); }

  // The window is destroyed before the state it works on.
  std::unique_ptr<sternwirbel::GalaxyState> state_;
  std::unique_ptr<TForm1> form_;
  QStringList errors_;
};
