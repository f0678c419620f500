// The error box at start-up as a user meets it on a 1280 x 1024 screen: a command line with a
// hundred unknown options gives a box that lies on the screen, whose button lies on the screen
// too, and a mouse click at the button's place closes it, so that the window opens.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "model/galaxystate.h"
#include "ui/aidspanel.h"
#include "ui/startup.h"
#include "ui/unit1.h"

namespace {

// What the test saw of the box once it was shown.
struct Seen {
  bool shown = false;
  QRect screen;
  QRect box;
  QRect button;
  bool closedByTheClick = false;
  bool done = false;  // the box was read and is closed
};

// Watches for the first message box to be shown; once its show has been handled, reads its
// place and its button's, clicks at the button's centre as the mouse does, and notes whether
// that closed it. A box the click leaves open is closed here, so that the test goes on.
class BoxWatcher : public QObject {
 public:
  explicit BoxWatcher(Seen& seen) : seen_(seen) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(object);
    if (box && event->type() == QEvent::Show && !seen_.shown) {
      seen_.shown = true;
      QMetaObject::invokeMethod(
          this, [this, box] { Inspect(box); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Inspect(QMessageBox* box) {
    seen_.screen = box->screen()->availableGeometry();
    seen_.box = box->frameGeometry();
    QAbstractButton* button = box->buttons().value(0);
    const auto done = qScopeGuard([this] { seen_.done = true; });
    if (!button) {
      box->reject();
      return;
    }
    seen_.button = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(box, button->rect().center()));
    seen_.closedByTheClick = !box->isVisible();
    if (box->isVisible()) box->reject();
  }

  Seen& seen_;
};

}  // namespace

class TestErrorBox : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PrepareApplication(*qApp);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
  }

  void hundredUnknownOptions_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
  }
  void hundredUnknownOptions() {
    QFETCH(QString, language);
    std::vector<std::string> arguments{"--lang", language.toStdString()};
    for (int k = 0; k < 100; ++k) {
      arguments.push_back("--parameter" + std::to_string(k));
      arguments.push_back("1");
    }
    const sternwirbel::LessonReading reading = ChooseLanguageAndLesson(arguments);
    QCOMPARE(reading.messages.size(), std::size_t{100});
    Seen seen;
    BoxWatcher watcher(seen);
    qApp->installEventFilter(&watcher);
    auto state = std::make_unique<sternwirbel::GalaxyState>();
    TForm1 form(*state);
    form.showMaximized();
    // As app/main.cpp does; the lesson is read, and the box shown, once the loop runs.
    form.Aids().OpenLesson(reading);
    QTRY_VERIFY_WITH_TIMEOUT(seen.done, 10000);
    qApp->removeEventFilter(&watcher);
    QVERIFY(seen.shown);
    QVERIFY2(seen.screen.contains(seen.box), qPrintable(QStringLiteral("box %1,%2 %3 x %4")
                                                            .arg(seen.box.x())
                                                            .arg(seen.box.y())
                                                            .arg(seen.box.width())
                                                            .arg(seen.box.height())));
    QVERIFY(seen.screen.contains(seen.button));
    QVERIFY(seen.closedByTheClick);
  }
};

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
