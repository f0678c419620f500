// The teaching aids on a classroom's screen: the real window maximised under a window manager,
// on a screen of the size STERNWIRBEL_SCREEN names (undermanager.sh starts both), with every aid
// on. Read from the widgets' geometry and from what lies on top at each point of the screen:
// the switch is on the screen, each diagram lies whole inside the screen and the panel's room
// with no scrolling, each aid's control is where the mouse reaches it and in the Tab order, and
// on a screen of 1366 x 768 or more the slit diagram, the rotation curve and the probe's reading
// are seen together. With STERNWIRBEL_SHOTS naming a folder, the screen with each page of the
// panel is saved there.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <vector>

#include "handlers/lesson.h"
#include "handlers/texts.h"
#include "ui/aidspanel.h"
#include "ui/panelwidget.h"
#include "ui/resources/qttext.h"
#include "ui/unit1.h"
#include "windowfixture.h"

using namespace sternwirbel;

namespace {

// Every control of the panel that a teacher uses, by its object name.
const QStringList kAidControls{
    "SpokeBox",       "ClearSpoke",   "Step",       "Doppler",      "Slit",        "SlitWidth",
    "Deproject",      "DataBox",      "Curve",      "Projector",    "SavePicture", "CopyLink",
    "KeyGuideButton", "MysteryStart", "AnswerDark", "AnswerNoDark", "AnswerRigid", "Solve"};
const QStringList kDiagrams{"DopplerLegend", "SlitDiagram", "Curve"};
// More presses of Tab than the window and the panel have stops, twice over.
constexpr int kTabPresses = 120;
constexpr int kManagerBoundMs = 10000;

QRect OnScreen(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Whether the widget, or a part of it, is what lies on top at that point of the screen.
bool OnTop(const QWidget* widget, QPoint at) {
  QWidget* hit = QApplication::widgetAt(at);
  return hit != nullptr && (hit == widget || widget->isAncestorOf(hit));
}

// The screen's size that the test was started for, "WIDTHxHEIGHT".
QSize ScreenNamed() {
  const QStringList parts = qEnvironmentVariable("STERNWIRBEL_SCREEN").split(QLatin1Char('x'));
  return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

}  // namespace

class TestAidsScreens : public QObject, WindowFixture {
  Q_OBJECT

 private:
  QTabWidget* Pages() const { return form_->findChild<QTabWidget*>(); }

  // The page that holds widget shown by a click on its tab, as a teacher would; true when the
  // widget is then visible.
  bool ShowPageOf(QWidget* widget) {
    QTabWidget* pages = Pages();
    if (pages != nullptr && pages->count() > 1 && !widget->isVisible()) {
      for (int page = 0; page < pages->count(); ++page) {
        if (!pages->widget(page)->isAncestorOf(widget)) continue;
        QTabBar* tabs = pages->tabBar();
        const QPoint tab = tabs->tabRect(page).center();
        if (!OnTop(tabs, tabs->mapToGlobal(tab))) return false;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tab);
      }
    }
    return widget->isVisible();
  }

  // Each press of Tab from the focus now, in the window that holds widget: what took the focus.
  static QList<QWidget*> TabThrough(QWidget* widget, int presses) {
    QList<QWidget*> reached;
    for (int k = 0; k < presses; ++k) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : widget->window(), Qt::Key_Tab);
      reached << QApplication::focusWidget();
    }
    return reached;
  }

  // With STERNWIRBEL_SHOTS naming a folder, the screen with each page of the panel, for a
  // person to look at.
  void SaveScreenshots() {
    const QString folder = qEnvironmentVariable("STERNWIRBEL_SHOTS");
    if (folder.isEmpty()) return;
    QTabWidget* pages = Pages();
    const int count = pages != nullptr ? std::max<int>(pages->count(), 1) : 1;
    for (int page = 0; page < count; ++page) {
      if (pages != nullptr && pages->count() > 1) pages->setCurrentIndex(page);
      QApplication::processEvents();
      const QString name =
          QStringLiteral("aids-%1-%2-page%3.png")
              .arg(qEnvironmentVariable("STERNWIRBEL_SCREEN"), FromUtf8(CurrentLanguage()))
              .arg(page + 1);
      QVERIFY(form_->screen()->grabWindow(0).save(QDir(folder).filePath(name)));
    }
  }

  static bool Reached(const QList<QWidget*>& reached, const QWidget* control) {
    return std::any_of(reached.begin(), reached.end(), [control](QWidget* focus) {
      return focus != nullptr && (focus == control || control->isAncestorOf(focus));
    });
  }

 private slots:
  void initTestCase() {
    ChooseLanguageAndLesson({});
    PrepareApplicationOnce();
    QVERIFY2(ScreenNamed().isValid(), "STERNWIRBEL_SCREEN names no WIDTHxHEIGHT");
    QCOMPARE(QGuiApplication::primaryScreen()->size(), ScreenNamed());
  }

  // The window maximised, the galaxy generated and every aid on: Doppler colours, the slit
  // divided by sin i, NGC 3198's data, a spoke and the probe at 5 kpc.
  void init() {
    form_.reset();
    errors_.clear();
    state_ = std::make_unique<GalaxyState>();
    form_ = std::make_unique<TForm1>(*state_);
    state_->Random.Seed(kGalaxySeed);
    form_->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    const QRect room = form_->screen()->availableGeometry();
    // Maximised once the manager's frame fills the screen's width.
    QTRY_VERIFY_WITH_TIMEOUT(
        form_->frameGeometry().width() == room.width() && room.contains(form_->frameGeometry()),
        kManagerBoundMs);
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->Aids().OpenLesson(
        ReadLessonArguments({"--lehrhilfen", "1", "--doppler", "1", "--spalt", "1", "--messdaten",
                             "ngc3198", "--speiche", "45", "--inklination", "60"}));
    QTRY_VERIFY(state_->Aids.Shown);
    AidsPanel& aids = form_->Aids();
    QVERIFY(aids.Panel->isVisible());
    if (!aids.DeprojectBox->isChecked()) QTest::mouseClick(aids.DeprojectBox, Qt::LeftButton);
    QVERIFY(state_->Aids.SlitDeprojected);
    QTest::mouseClick(aids.Curve, Qt::LeftButton, {}, QPoint(aids.Curve->width() / 3, 80));
    QVERIFY(state_->Aids.ProbeKpc > 0);
    aids.Handlers().RefreshPanel();
    QVERIFY(errors_.isEmpty());
    // The panel's own window, where it has one, is on the screen and takes the keys.
    if (aids.Panel->isWindow()) QVERIFY(QTest::qWaitForWindowExposed(aids.Panel));
  }
  void cleanup() { CloseWindow(); }

  // Beside the controls from 1366 x 768 up, a window of its own below that; closing that
  // window closes the aids, as the switch does.
  void placementAndClosing() {
    AidsPanel& aids = form_->Aids();
    const bool ownWindow = ScreenNamed().width() < 1366;
    QCOMPARE(aids.Panel->isWindow(), ownWindow);
    if (!ownWindow) {
      QVERIFY(form_->rect().contains(aids.Panel->geometry()));
      QVERIFY(aids.Panel->geometry().left() > form_->Panel3->geometry().right());
      return;
    }
    QVERIFY(form_->screen()->availableGeometry().contains(aids.Panel->frameGeometry()));
    QVERIFY(aids.Panel->close() == false);
    QVERIFY(!state_->Aids.Shown);
    QVERIFY(!aids.Panel->isVisible());
    QVERIFY(!aids.Switch->isChecked());
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    QVERIFY(aids.Panel->isVisible());
  }

  void switchOnTheScreen() {
    QCheckBox* box = form_->Aids().Switch;
    QVERIFY(box->isVisible());
    const QRect place = OnScreen(box);
    QVERIFY2(form_->screen()->geometry().contains(place), qPrintable(QDebug::toString(place)));
    QVERIFY(OnTop(box, place.center()));
  }

  // Each page's tab shows its name whole: where the names of all the groups do not fit the
  // bar, a tab shows its first group's, with its tooltip naming them all.
  void tabNamesReadable() {
    QTabWidget* pages = Pages();
    if (pages == nullptr || pages->count() < 2) return;
    const QTabBar* tabs = pages->tabBar();
    // The bar shortens names only when their whole width is more than its own.
    QVERIFY2(
        tabs->sizeHint().width() <= tabs->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(tabs->sizeHint().width()).arg(tabs->width())));
    for (int page = 0; page < pages->count(); ++page) {
      const QString name = tabs->tabText(page);
      QVERIFY2(tabs->tabToolTip(page).startsWith(name.chopped(name.endsWith(u'…') ? 2 : 0)),
               qPrintable(tabs->tabToolTip(page)));
    }
  }

  // Each diagram whole inside the screen and the panel's room, nothing over any corner of it,
  // and the panel not scrolling; from 1366 x 768 up, the slit diagram, the rotation curve and
  // the probe's reading at once.
  void diagramsSeenWhole() {
    auto* scroll = form_->findChild<QScrollArea*>(QStringLiteral("AidsScroll"));
    QVERIFY(scroll);
    for (const QString& name : kDiagrams) {
      auto* diagram = form_->findChild<QLabel*>(name);
      QVERIFY2(diagram && ShowPageOf(diagram), qPrintable(name));
      const QRect place = OnScreen(diagram);
      QVERIFY2(form_->screen()->geometry().contains(place), qPrintable(name));
      QVERIFY2(OnScreen(scroll->viewport()).contains(place), qPrintable(name));
      for (const QPoint corner : {place.topLeft(), place.topRight(), place.bottomLeft(),
                                  place.bottomRight(), place.center()})
        QVERIFY2(OnTop(diagram, corner), qPrintable(name + QDebug::toString(corner)));
      QVERIFY2(!scroll->verticalScrollBar()->isVisible(), qPrintable(name));
      QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(name));
    }
    AidsPanel& aids = form_->Aids();
    const bool together = ScreenNamed().width() >= 1366 && ScreenNamed().height() >= 768;
    QVERIFY(ShowPageOf(aids.Curve));
    for (QWidget* part : together
                             ? std::vector<QWidget*>{aids.SlitDiagram, aids.Curve, aids.ProbeLabel}
                             : std::vector<QWidget*>{}) {
      QVERIFY2(part->isVisible(), qPrintable(part->objectName()));
      const QRect place = OnScreen(part);
      QVERIFY2(form_->screen()->geometry().contains(place), qPrintable(part->objectName()));
      QVERIFY2(OnTop(part, place.center()), qPrintable(part->objectName()));
    }
    QVERIFY(aids.ProbeLabel->text().contains(QStringLiteral("kpc")));
    SaveScreenshots();
  }

  // Every control of the panel lies on the screen, on top where it is drawn.
  void controlsUnderTheMouse() {
    for (const QString& name : kAidControls) {
      auto* control = form_->findChild<QWidget*>(name);
      QVERIFY2(control && ShowPageOf(control), qPrintable(name));
      const QRect place = OnScreen(control);
      QVERIFY2(form_->screen()->geometry().contains(place), qPrintable(name));
      QVERIFY2(OnTop(control, place.center()), qPrintable(name));
    }
  }

  // Tab reaches the pages' tabs, the arrow keys there choose a page, and Tab then reaches
  // every control of that page that can be used now.
  void controlsByTab() {
    AidsPanel& aids = form_->Aids();
    // A tool window counts as active with its parent: wait until it takes the keys itself.
    aids.Panel->window()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), aids.Panel->window());
    QTabWidget* pages = Pages();
    const int count = pages != nullptr && pages->count() > 1 ? pages->count() : 1;
    for (int page = 0; page < count; ++page) {
      if (count > 1) {
        QTabBar* tabs = pages->tabBar();
        QVERIFY2(Reached(TabThrough(aids.Panel, kTabPresses), tabs), "the tabs");
        while (QApplication::focusWidget() != tabs) TabThrough(aids.Panel, 1);
        for (int press = 0; press < count && pages->currentIndex() != page; ++press)
          QTest::keyClick(tabs, pages->currentIndex() < page ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(pages->currentIndex(), page);
      }
      const QList<QWidget*> reached = TabThrough(aids.Panel, kTabPresses);
      for (const QString& name : kAidControls) {
        auto* control = form_->findChild<QWidget*>(name);
        QVERIFY(control);
        if (!control->isVisible() || !control->isEnabled()) continue;
        QVERIFY2(Reached(reached, control), qPrintable(name));
      }
    }
    // Every control was on one of the pages; the answers can be used only during a mystery.
    for (const QString& name : kAidControls) {
      auto* control = form_->findChild<QWidget*>(name);
      QVERIFY2(ShowPageOf(control), qPrintable(name));
    }
  }
};

QTEST_MAIN(TestAidsScreens)
#include "tst_aidsscreens.moc"
