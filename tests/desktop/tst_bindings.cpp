// The window's tables of bindings (handlers/eventbindings.h) against the desktop's window: every
// row names a control of the window that can send the row's event.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

#include "handlers/eventbindings.h"
#include "ui/aidspanel.h"
#include "windowfixture.h"

using namespace sternwirbel;

class TestBindings : public QObject, WindowFixture {
  Q_OBJECT

  static QString Name(const char* name) { return QString::fromLatin1(name); }

  // Whether the control can send event: a click from a button or switch, a change from a bar,
  // a number box or a list.
  static bool Sends(QObject* control, ControlEvent event) {
    if (event == ControlEvent::Click) return qobject_cast<QAbstractButton*>(control) != nullptr;
    return qobject_cast<QAbstractSlider*>(control) != nullptr ||
           qobject_cast<QSpinBox*>(control) != nullptr ||
           qobject_cast<QComboBox*>(control) != nullptr;
  }

 private slots:
  void initTestCase() {
    PrepareApplicationOnce();
    QVERIFY(OpenWindow());
  }
  void cleanupTestCase() { CloseWindow(); }

  // The desktop binds the clicks and changes to its widgets; presses, keys, the refresh and a
  // lesson's start come from elsewhere.
  void rowNamesItsControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("event");
    for (const FormBinding& binding : FormBindings())
      QTest::newRow(binding.control) << Name(binding.control) << static_cast<int>(binding.event);
    for (const AidBinding& binding : AidBindings()) {
      if (binding.event != ControlEvent::Click && binding.event != ControlEvent::Change) continue;
      QTest::newRow(binding.name) << Name(binding.name) << static_cast<int>(binding.event);
    }
  }
  void rowNamesItsControl() {
    QFETCH(QString, name);
    QFETCH(int, event);
    QObject* control = form_->findChild<QObject*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QVERIFY(Sends(control, static_cast<ControlEvent>(event)));
  }

  // The spoke's row decides what the box's value means: its lowest value clears the spoke.
  // An event with fewer values than its row takes runs nothing.
  void spokeRowDecidesCleared() {
    const AidBinding* spoke = FindAidBinding("SpokeBox");
    QVERIFY(spoke != nullptr);
    AidHandlers& aids = form_->Aids().Handlers();
    const int direction[] = {30};
    RunAidBinding(aids, *spoke, direction);
    QCOMPARE(state_->Aids.SpokeDegrees, 30);
    RunAidBinding(aids, *spoke, {});
    QCOMPARE(state_->Aids.SpokeDegrees, 30);
    const int lowest[] = {form_->Aids().SpokeBox->minimum()};
    RunAidBinding(aids, *spoke, lowest);
    QCOMPARE(state_->Aids.SpokeDegrees, int(TeachingAids::kNoSpoke));
  }
};

QTEST_MAIN(TestBindings)
#include "tst_bindings.moc"
