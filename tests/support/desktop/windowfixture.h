#pragma once

#include <QApplication>
#include <QStringList>
#include <QtTest>
#include <cstdint>
#include <memory>

#include "model/galaxystate.h"
#include "ui/startup.h"
#include "ui/unit1.h"

// The real window as the window tests open it: the application prepared as start-up prepares
// it, run-time errors collected in errors_ instead of shown in a box, and a window of its own
// over a fresh model state, seeded, for each test. A test class derives from it after QObject.
class WindowFixture {
 protected:
  // The galaxies a window generates: the same in every run, so that a check that depends on
  // one galaxy (how many white pixels, how many stars a spoke marks) fails or passes alike.
  static constexpr std::uint64_t kGalaxySeed = 7;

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
    // After the window's creation, which seeds the state from the clock as start-up does.
    state_->Random.Seed(kGalaxySeed);
    form_->show();
    return QTest::qWaitForWindowActive(form_.get());
  }

  void CloseWindow() { form_.reset(); }

  // The window is destroyed before the state it works on.
  std::unique_ptr<sternwirbel::GalaxyState> state_;
  std::unique_ptr<TForm1> form_;
  QStringList errors_;
};
