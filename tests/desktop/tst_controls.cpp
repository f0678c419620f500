// The simulation controls through the real window on the offscreen platform, end to end: the
// user's clicks arrive from timers while animations run, and the application's message loop
// returns the exit status.

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <cstdint>
#include <functional>
#include <memory>

#include "handlers/paintboxdescription.h"
#include "model/galaxystate.h"
#include "rasterprobe.h"
#include "ui/formhost.h"
#include "ui/paintboxwidget.h"
#include "windowfixture.h"

using namespace sternwirbel;

class TestControls : public QObject, WindowFixture {
  Q_OBJECT

 private:
  // One thing the user does, once ready() holds (the loops have reached what the step
  // expects; checked every 10 ms, as a slow machine may take longer).
  struct Step {
    template <class Act>
    Step(Act act) : act(std::move(act)), ready([] { return true; }) {}
    template <class Act, class Ready>
    Step(Act act, Ready ready) : act(std::move(act)), ready(std::move(ready)) {}
    std::function<void()> act;
    std::function<bool()> ready;
  };

  // Runs the user's steps one after another, 60 ms apart, from inside whatever loop is running
  // then; returns the application's exit status. A watchdog fails the test after 60 s. Each
  // step sets the timer of the next before it acts, since an act that starts an animation
  // returns only when the animation ends.
  int RunSession(const QList<Step>& steps) {
    auto next = std::make_shared<std::function<void(int)>>();
    *next = [this, steps, next](int index) {
      if (index >= steps.size()) return;
      if (!steps[index].ready()) {
        QTimer::singleShot(10, form_.get(), [next, index] { (*next)(index); });
        return;
      }
      QTimer::singleShot(60, form_.get(), [next, index] { (*next)(index + 1); });
      steps[index].act();
    };
    QTimer::singleShot(60, form_.get(), [next] { (*next)(0); });
    bool timedOut = false;
    QTimer::singleShot(60000, form_.get(), [&] {
      timedOut = true;
      Click(form_->Button2);
    });
    const int status = QCoreApplication::exec();
    *next = nullptr;
    return timedOut ? -1 : status;
  }

  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // What assistive technology reads as the drawing area's name.
  QString PaintBoxName() {
    QAccessibleInterface* paintBox = QAccessible::queryAccessibleInterface(form_->PaintBox1);
    return paintBox ? paintBox->text(QAccessible::Name) : QString();
  }

  bool OnlyTheWindowHasFocus() {
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr || focused == form_.get();
  }

 private slots:
  void initTestCase() { PrepareApplicationOnce(); }

  void init() {
    QVERIFY(OpenWindow());
    Click(form_->Button9);
    Click(form_->Button1);
  }

  void cleanup() {
    QVERIFY(errors_.isEmpty());
    CloseWindow();
  }

  void startPauseResumeEnd() {
    int startsWhileRunning = 0;
    Raster pausedPicture(1, 1);
    std::uint64_t frameAtPause = 0;
    const int status = RunSession({
        [&] { Click(form_->Button3); },
        [&] {
          startsWhileRunning = state_->AnimationStarts;
          form_->ScrollBar1->setValue(120);
          form_->ScrollBar2->setValue(40);
          Click(form_->Button4);
          frameAtPause = form_->PaintBox1->Canvas().ContentStamp();
        },
        // Paused: after "Pause" the run shows one more frame, then waits. Each frame shown
        // brings the canvas pixels with a stamp of their own.
        {[&] {
           QVERIFY(state_->Paused);
           QVERIFY(form_->Button6->isVisible() && !form_->Button4->isVisible());
           QCOMPARE(QApplication::focusWidget(), form_->Button6);
           pausedPicture = form_->PaintBox1->Canvas();
         },
         [&] { return form_->PaintBox1->Canvas().ContentStamp() != frameAtPause; }},
        [&] {
          QVERIFY(SamePixels(form_->PaintBox1->Canvas(), pausedPicture));
          Click(form_->Button6);
          pausedPicture = form_->PaintBox1->Canvas();
          QVERIFY(!state_->Paused);
          QVERIFY(form_->Button4->isVisible() && !form_->Button6->isVisible());
          QVERIFY(OnlyTheWindowHasFocus());
        },
        // Frames go on after "Weiter": a slow machine (valgrind) may take a while to show
        // the next, which the session's watchdog bounds.
        {[&] { Click(form_->Button2); },
         [&] { return !SamePixels(pausedPicture, form_->PaintBox1->Canvas()); }},
    });
    QCOMPARE(status, 0);
    QCOMPARE(startsWhileRunning, 1);
    QCOMPARE(state_->Speed, 120);
    QCOMPARE(state_->AnimationStarts, 0);
    QVERIFY(form_->isVisible());  // the program, not the handler, closes the window
  }

  void generationDuringAPauseEndsTheRun() {
    const int status = RunSession({
        [&] { Click(form_->Button8); },
        [&] { Click(form_->Button4); },
        [&] {
          Click(form_->Button1);
          QVERIFY(!state_->Paused);
          QVERIFY(form_->Button4->isVisible() && !form_->Button6->isVisible());
        },
        {[&] {
           // The generated picture, axes and all, stays.
           QCOMPARE(form_->PaintBox1->Canvas().ColorAt(1, 300), TColor{0x8C8C8C});
           QVERIFY(state_->StillView);
           Click(form_->Button2);
         },
         [&] { return state_->AnimationStarts == 0; }},
    });
    QCOMPARE(status, 0);
  }

  void endWithTwoNestedRunsDrawsNothingMore() {
    int nested = 0;
    Raster lastFrame(1, 1);
    const int status = RunSession({
        [&] { Click(form_->Button3); },
        [&] { Click(form_->Button8); },
        [&] {
          nested = state_->AnimationStarts;
          Click(form_->Button2);
          lastFrame = form_->PaintBox1->Canvas();
        },
    });
    QCOMPARE(status, 0);
    QCOMPARE(nested, 2);
    QCOMPARE(state_->AnimationStarts, 0);
    QVERIFY(SamePixels(lastFrame, form_->PaintBox1->Canvas()));
  }

  void closeBoxDuringAPausedRunEndsTheProgram() {
    const int status = RunSession({
        [&] { Click(form_->Button7); },
        [&] { Click(form_->Button4); },
        [&] { form_->close(); },
    });
    QCOMPARE(status, 0);
    QCOMPARE(state_->AnimationStarts, 0);
    QVERIFY(!state_->Paused);
  }

  void closeBoxWithNoAnimationEndsTheProgram() {
    const int status = RunSession({[&] { form_->close(); }});
    QCOMPARE(status, 0);
  }

  // The close and a click on a start button handled one right after the other, as when both
  // wait in the queue: the program still ends at once.
  void startClickedRightAfterTheCloseStartsNothing_data() {
    QTest::addColumn<bool>("duringARun");
    QTest::newRow("nothing running") << false;
    QTest::newRow("during a run") << true;
  }
  void startClickedRightAfterTheCloseStartsNothing() {
    QFETCH(bool, duringARun);
    int startsAfterTheClose = -1;
    QList<Step> steps;
    if (duringARun) steps << Step([&] { Click(form_->Button8); });
    steps << Step([&] {
      form_->close();
      Click(form_->Button3);
      startsAfterTheClose = state_->AnimationStarts;
    });
    QCOMPARE(RunSession(steps), 0);
    QCOMPARE(startsAfterTheClose, duringARun ? 1 : 0);
    QCOMPARE(state_->AnimationStarts, 0);
  }

  void pauseWithoutAnimationHoldsTheNextStart() {
    Click(form_->Button4);
    const int status = RunSession({
        [&] { Click(form_->Button8); },
        {[&] { Click(form_->Button6); }, [&] { return state_->AnimationStarts == 1; }},
        [&] { Click(form_->Button2); },
    });
    QCOMPARE(status, 0);
  }

  // The drawing area's accessible name is the shared text alternative of what it shows, as
  // each action leaves it; the generation in init() left the still galaxy.
  void paintBoxNameFollowsWhatItShows() {
    QCOMPARE(PaintBoxName(),
             QStringLiteral("Galaxie mit %1 Sternen, Inklination 0 Grad, steht still")
                 .arg(state_->StarCount));
    struct Row {
      std::function<void()> act;
      PaintBoxView shows;  // the star count is the galaxy's
    };
    const QList<Row> rows{
        {[&] { Click(form_->Button7); }, {0, 0, Law::WithoutDarkMatter, false, false}},
        {[&] { form_->ScrollBar2->setValue(25); }, {0, 25, Law::WithoutDarkMatter, false, false}},
        {[&] { Click(form_->Button4); }, {0, 25, Law::WithoutDarkMatter, true, false}},
        {[&] { Click(form_->Button6); }, {0, 25, Law::WithoutDarkMatter, false, false}},
        {[&] { Click(form_->Button8); }, {0, 25, Law::Rigid, false, false}},
        {[&] { Click(form_->Button5); }, {0, 25, Law::Rigid, false, true}},
        {[&] { Click(form_->Button9); }, {0, 25, Law::Rigid, false, false}},
        {[&] { Click(form_->Button1); }, {0, 0, std::nullopt, false, false}},
    };
    QStringList names;
    QStringList expected;
    QList<Step> steps;
    // A start returns only when its run ends: each step reads the name its predecessor left.
    for (qsizetype k = 0; k <= rows.size(); ++k) {
      steps << Step([&, k] {
        if (k > 0) {
          PaintBoxView shows = rows[k - 1].shows;
          shows.starCount = state_->StarCount;
          names << PaintBoxName();
          expected << QString::fromStdString(DescribePaintBox(shows));
        }
        if (k < rows.size())
          rows[k].act();
        else
          Click(form_->Button2);
      });
    }
    QCOMPARE(RunSession(steps), 0);
    QCOMPARE(names, expected);
  }

  void weiterBeneathPauseOnlyHidesItself() {
    Click(form_->Button6);
    QVERIFY(!state_->Paused);
    QVERIFY(!form_->Button6->isVisible());
    QVERIFY(form_->Button4->isVisible());
  }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
