// Thousands of random user actions through the real window on the offscreen platform, with
// fixed seeds: clicks on every control, keys, scroll bar and track bar moves, the info page,
// starts during runs, pause and resume, generation during runs. After every action the
// invariants hold, and at the end "Ende" still ends everything.

#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>
#include <cstring>

#include "model/animation.h"
#include "model/galaxystate.h"
#include "ui/panelwidget.h"
#include "windowfixture.h"

using namespace sternwirbel;

namespace {

// A fingerprint of records 1..StarCount.
quint64 TableFingerprint(const GalaxyState& state) {
  quint64 hash = 1469598103934665603ull;
  for (int j = 1; j <= state.StarCount; ++j) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&state.Stars[j]);
    for (std::size_t k = 0; k < sizeof(TStar); ++k) hash = (hash ^ bytes[k]) * 1099511628211ull;
  }
  return hash ^ static_cast<quint64>(state.StarCount);
}

struct StormReport {
  int actions = 0;
  int generations = 0;
  int starts = 0;
  int deepestNesting = 0;
  int endClicks = 0;
  int status = -1;
};

}  // namespace

class TestStorm : public QObject, WindowFixture {
  Q_OBJECT

 private:
  StormReport Storm(quint32 seed, int actions, bool startBursts) {
    if (!OpenWindow()) return {};
    TForm1& form = *form_;
    const auto& state = state_;
    QRandomGenerator random(seed);
    StormReport report;
    bool pairUsed = false;
    quint64 fingerprint = TableFingerprint(*state);
    bool failed = false;

    auto check = [&](const char* after) {
      auto fail = [&](const char* what) {
        if (!failed) qWarning("seed %u, action %d (%s): %s", seed, report.actions, after, what);
        failed = true;
      };
      if (pairUsed && form.Button4->isVisible() == form.Button6->isVisible())
        fail("not exactly one of Pause and Weiter visible");
      if (state->AnimationStarts > kMaxNestedAnimations) fail("nesting beyond its bound");
      if (state->FramesByOlderLoops != 0) fail("an older loop drew");
      if (TableFingerprint(*state) != fingerprint) fail("star table changed outside generation");
      report.deepestNesting = std::max(report.deepestNesting, state->AnimationStarts);
    };

    QPushButton* buttons[] = {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5,
                              form.Button6, form.Button7, form.Button8, form.Button9};
    const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                            Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Home,  Qt::Key_End,
                            Qt::Key_PageUp, Qt::Key_7};

    // "Ende" ends every running loop. A start handler that was still in its single pump then
    // begins its own run, as the first of two queued clicks does, and needs a further "Ende";
    // so the storm ends by clicking "Ende" until nothing runs any more.
    std::function<void()> endUntilAllEnded = [&] {
      ++report.endClicks;
      QTimer::singleShot(20, &form, [&] {
        if (state->AnimationStarts > 0) endUntilAllEnded();
      });
      QTest::mouseClick(form.Button2, Qt::LeftButton);
    };

    // One single-shot timer per action, the next one set before this one acts: an action that
    // starts an animation runs its loop inside this call, and the next action arrives there.
    // A real timer (1 ms), like the user's input from outside: a zero timeout would be a posted
    // event, which the toolkit keeps from loops nested inside the pass that posted it.
    std::function<void()> act = [&] {
      check("previous action");
      if (report.actions == actions) {
        if (form.Panel7->isVisible()) QTest::mouseClick(form.Button9, Qt::LeftButton);
        endUntilAllEnded();
        return;
      }
      ++report.actions;
      QTimer::singleShot(1, &form, act);
      const quint32 kind = random.bounded(100);
      if (startBursts && kind < 80 && !form.Panel7->isVisible()) {
        // Rotation buttons pressed again and again, as with Enter held on one of them.
        QPushButton* rotation[] = {form.Button3, form.Button7, form.Button8};
        ++report.starts;
        QTest::mouseClick(rotation[random.bounded(3u)], Qt::LeftButton);
      } else if (kind < 55) {
        // A click on a control a user can reach: covered ones lie beneath the info page.
        QPushButton* button = buttons[random.bounded(static_cast<quint32>(std::size(buttons)))];
        if (button == form.Button2) return;  // "Ende" comes last
        const bool reachable =
            button->isVisible() && (!form.Panel7->isVisible() || button == form.Button9);
        if (!reachable) return;
        if (button == form.Button1) ++report.generations;
        if (button == form.Button3 || button == form.Button7 || button == form.Button8)
          ++report.starts;
        if (button == form.Button4 || button == form.Button6 || button == form.Button1)
          pairUsed = true;
        QTest::mouseClick(button, Qt::LeftButton);
        if (button == form.Button1) fingerprint = TableFingerprint(*state);
      } else if (kind < 75) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return;
        if (focused == form.Button2) return;
        const Qt::Key key = keys[random.bounded(static_cast<quint32>(std::size(keys)))];
        const bool activates = key == Qt::Key_Space || key == Qt::Key_Return;
        if (activates && focused == form.Button1) ++report.generations;
        if (activates &&
            (focused == form.Button4 || focused == form.Button6 || focused == form.Button1))
          pairUsed = true;
        QTest::keyClick(focused, key);
        if (activates && focused == form.Button1) fingerprint = TableFingerprint(*state);
      } else if (kind < 85) {
        form.ScrollBar1->setValue(static_cast<int>(random.bounded(201)));
      } else if (kind < 93) {
        form.ScrollBar2->setValue(static_cast<int>(random.bounded(81)));
      } else if (kind < 97) {
        form.TrackBar2->setValue(1 + static_cast<int>(random.bounded(8)));
      } else {
        form.TrackBar1->setValue(20 + static_cast<int>(random.bounded(11)));
      }
    };
    QTimer::singleShot(1, &form, act);
    // A storm that has not ended in time is a failure: end it as "Ende" would, but with another
    // status.
    QTimer::singleShot(280000, &form, [&] {
      RequestEnd(*state);
      QCoreApplication::exit(99);
    });
    report.status = QCoreApplication::exec();
    check("the end");
    if (failed || state->AnimationStarts != 0 || state->RunningLoops != 0) report.status = -2;
    return report;
  }

 private slots:
  void initTestCase() { PrepareApplicationOnce(); }

  void cleanup() { CloseWindow(); }

  void randomUserActions_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    QTest::addColumn<bool>("startBursts");
    for (quint32 seed : {1u, 2u, 3u, 1215u})
      QTest::addRow("seed %u", seed) << seed << 2500 << false;
    QTest::addRow("seed 7, rotation starts in bursts") << 7u << 2000 << true;
  }
  void randomUserActions() {
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    QFETCH(bool, startBursts);
    QElapsedTimer clock;
    clock.start();
    const StormReport report = Storm(seed, actions, startBursts);
    qInfo(
        "seed %u: %d actions, %d generations, %d rotation starts, deepest nesting %d, "
        "%d clicks on Ende, %lld ms",
        seed, report.actions, report.generations, report.starts, report.deepestNesting,
        report.endClicks, static_cast<long long>(clock.elapsed()));
    QCOMPARE(report.status, 0);
    QCOMPARE(report.actions, actions);
    // Each further "Ende" ends a run begun by a handler caught in its single pump.
    QVERIFY(report.endClicks >= 1 && report.endClicks <= 1 + kMaxNestedAnimations);
    QVERIFY(errors_.isEmpty());
  }
};

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
