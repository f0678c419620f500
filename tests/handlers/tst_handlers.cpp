// The window's handlers without a toolkit: the controls are a fake, the window a script. What
// each handler reads and changes, in what order, and how a run-time error ends it.

#include <QtTest>
#include <cmath>

#include "handlersfixture.h"

using namespace sternwirbel;

// Calls the form's handlers directly through Run and then checks two places for their effects: the
// shared state behind state_ and the fake controls behind controls_, which record positions,
// texts, visibility, focus, closes and errors. Qt Test runs init before each test function, so
// every case starts from newly created handlers and no order between the cases matters. Within a
// case the order counts, because later clicks build on the state left by earlier ones.
class TestHandlers : public QObject, HandlersFixture {
  Q_OBJECT

 private slots:
  void init() { CreateHandlers(5); }

  // Bar positions must be set before FormCreate runs, since it takes the start values from them.
  // An inclination of 60 degrees gives a cosine of 0.5, compared with a tolerance because the
  // conversion to radians rounds.
  void startValuesComeFromTheBars() {
    controls_->positions[Control::ScrollBar1] = 77;
    controls_->positions[Control::ScrollBar2] = 60;
    Run(&FormHandlers::FormCreate);
    QCOMPARE(state_->Speed, 77);
    QVERIFY(std::abs(state_->CosInclination - 0.5) < 1e-12);
    QCOMPARE(controls_->texts[Control::Edit2], std::string("7000"));
    QVERIFY(!state_->Paused && !state_->StopRequested);
  }

  void infoPageAndFocus() {
    Run(&FormHandlers::FormActivate);
    QCOMPARE(controls_->focus, Control::Button9);
    Run(&FormHandlers::Button9Click);
    QVERIFY(!controls_->visible[Control::Panel7]);
    QCOMPARE(controls_->focus, Control::Button1);
    Run(&FormHandlers::Button5Click);
    QVERIFY(controls_->visible[Control::Panel7]);
    QCOMPARE(controls_->focus, Control::Button9);
    // Opening and closing the info page must leave the run flags alone, so a running galaxy is
    // neither paused nor stopped by it.
    QVERIFY(!state_->Paused && !state_->StopRequested);
  }

  void pauseAndResume() {
    Run(&FormHandlers::Button4Click);
    QVERIFY(state_->Paused);
    QVERIFY(controls_->visible[Control::Button6] && !controls_->visible[Control::Button4]);
    // "Weiter" is shown before "Pause" is hidden, and then takes the focus.
    QCOMPARE(controls_->log, (std::vector<std::string>{"show", "hide", "focus"}));
    QCOMPARE(controls_->focus, Control::Button6);

    Run(&FormHandlers::Button6Click);
    QVERIFY(!state_->Paused);
    QVERIFY(controls_->visible[Control::Button4] && !controls_->visible[Control::Button6]);
    // Hiding the focused "Weiter" leaves no control with the focus.
    QCOMPARE(controls_->focus, FakeControls::kWindowItself);
  }

  void speedAndDensity() {
    controls_->positions[Control::ScrollBar1] = 200;
    Run(&FormHandlers::ScrollBar1Change);
    QCOMPARE(state_->Speed, 200);
    controls_->positions[Control::TrackBar2] = 1;
    Run(&FormHandlers::TrackBar2Change);
    QCOMPARE(controls_->texts[Control::Edit2], std::string("4000"));
    QCOMPARE(state_->DensityFactor, 3.05);
  }

  // Starts tilted and paused, so that the reset to 0 degrees (cosine 1) and the return of the
  // Pause button are visible changes.
  void generationResetsTheInclinationFirst() {
    controls_->positions[Control::ScrollBar2] = 30;
    Run(&FormHandlers::ScrollBar2Change);
    QCOMPARE(controls_->texts[Control::Edit3], std::string("30"));
    Run(&FormHandlers::Button4Click);

    Run(&FormHandlers::Button1Click);
    QCOMPARE(controls_->positions[Control::ScrollBar2], 0);
    QCOMPARE(controls_->texts[Control::Edit3], std::string("0"));
    QCOMPARE(state_->CosInclination, 1.0);
    QVERIFY(!state_->Paused && state_->StopRequested && state_->StillView);
    QVERIFY(controls_->visible[Control::Button4] && !controls_->visible[Control::Button6]);
    // Edit1 shows the exact number of stars generated, while Edit2 holds the round figure for the
    // density bar.
    QVERIFY(state_->StarCount > 6000);
    QCOMPARE(controls_->texts[Control::Edit1], std::to_string(state_->StarCount));
    QVERIFY(controls_->errors.empty());
  }

  void endClosesTheWindowOnce() {
    state_->Paused = true;
    Run(&FormHandlers::Button2Click);
    QVERIFY(!state_->Paused && state_->StopRequested);
    QCOMPARE(controls_->closes, 1);
    // Both flags are set back so that the next checks prove what FormClose does itself. The count
    // of closes must stay at 1: FormClose runs while the window is closing and must not ask for
    // another close.
    state_->Paused = true;
    state_->StopRequested = false;
    Run(&FormHandlers::FormClose);
    QVERIFY(!state_->Paused && state_->StopRequested);
    QCOMPARE(controls_->closes, 1);
  }

  void runTimeErrorEndsTheHandlerAndIsReported() {
    Run(&FormHandlers::Button1Click);
    // One past the table's last index, so a redraw over all stars fails its range check.
    state_->StarCount = StarTable::kLastIndex + 1;
    // Away from 0, so the generation's reset really moves the bar.
    controls_->positions[Control::ScrollBar2] = 10;
    controls_->texts[Control::Edit1] = "unchanged";
    // The inclination's redraw fails inside the generation: both end, reported once.
    Run(&FormHandlers::Button1Click);
    QCOMPARE(controls_->errors, std::vector<std::string>{"Fehler bei Bereichsprüfung"});
    // The star count is written after the reset, so the old text shows that the generation went no
    // further.
    QCOMPARE(controls_->texts[Control::Edit1], std::string("unchanged"));
    // The program goes on.
    controls_->positions[Control::TrackBar2] = 8;
    Run(&FormHandlers::TrackBar2Change);
    QCOMPARE(controls_->texts[Control::Edit2], std::string("11000"));
  }
};

QTEST_APPLESS_MAIN(TestHandlers)
#include "tst_handlers.moc"
