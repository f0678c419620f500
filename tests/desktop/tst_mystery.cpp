// A mystery galaxy in the real window on the offscreen platform: until "Auflösen" nothing the
// window shows, tells a screen reader or copies names the running law, for each of the three
// laws, and the probe says it is locked; the first answer is told right or wrong and is the
// only one; "Auflösen" names the law and shows its curve in a lesson with loesung=1 alone.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "handlers/lesson.h"
#include "handlers/texts.h"
#include "model/galaxy/mystery.h"
#include "ui/aidspanel.h"
#include "ui/paintboxwidget.h"
#include "ui/resources/qttext.h"
#include "ui/unit1.h"
#include "windowfixture.h"

using namespace sternwirbel;

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kRunBoundMilliseconds = 60000;

const TextId kCaptions[] = {TextId::WithDarkMatter, TextId::WithoutDarkMatter, TextId::RigidDisc};
const TextId kCurveTitles[] = {TextId::CurveWithDarkMatter, TextId::CurveWithoutDarkMatter,
                               TextId::CurveRigid};
// Buttons that show every law's caption whatever runs.
const QStringList kEveryLawButtons{"Button3",    "Button7",      "Button8",
                                   "AnswerDark", "AnswerNoDark", "AnswerRigid"};

// The first code of a few short ones whose law is law.
std::string CodeFor(Law law) {
  for (char first = 'A'; first <= 'Z'; ++first) {
    std::string code{first, 'Q'};
    if (MysteryLaw(code) == law) return code;
  }
  return {};
}

// Every text the window gives: the titles of the windows, and of each widget shown its
// accessible name, description and value, as a screen reader reads them, and its tool tip.
QStringList ShownTexts(QWidget& form, bool everyLawButtons) {
  QStringList texts;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) texts << window->windowTitle();
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&form)) continue;
    if (!everyLawButtons && kEveryLawButtons.contains(widget->objectName())) continue;
    texts << widget->toolTip();
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget)) {
      for (QAccessible::Text kind :
           {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << face->text(kind);
    }
  }
  texts.removeAll(QString());
  return texts;
}

// The texts that name law.
QStringList NamesOf(int law) { return {QtText(kCaptions[law]), QtText(kCurveTitles[law])}; }

}  // namespace

class TestMystery : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplicationOnce(); }
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  void lawHiddenUntilSolved_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<bool>("solution");  // the lesson's loesung=1: "Auflösen" allowed
    for (bool solution : {false, true}) {
      const char* lesson = solution ? ", loesung=1" : "";
      QTest::addRow("mit Dunkler Materie%s", lesson) << int(Law::WithDarkMatter) << solution;
      QTest::addRow("ohne Dunkler Materie%s", lesson) << int(Law::WithoutDarkMatter) << solution;
      QTest::addRow("starre Scheibe%s", lesson) << int(Law::Rigid) << solution;
    }
  }
  void lawHiddenUntilSolved() {
    QFETCH(int, law);
    QFETCH(bool, solution);
    const int view = law + (solution ? 3 : 0);
    const std::string code = CodeFor(static_cast<Law>(law));
    QVERIFY(!code.empty());
    AidsPanel& aids = form_->Aids();
    std::vector<std::string> arguments{"--raetsel", code, "--inklination", "60",
                                       "--doppler", "1",  "--spalt",       "1"};
    if (solution) arguments.insert(arguments.end(), {"--loesung", "1"});
    form_->Aids().OpenLesson(ReadLessonArguments(arguments));
    QStringList hidden;
    QString probe;
    QString copied;
    bool answersOpen = false;
    bool answersOpenAfter = true;
    bool solveOpen = !solution;
    QString wrongText;
    QString rightText;
    QStringList solved;
    QString solvedTitle;
    bool ran = false;
    // Inside the run's own loop, once its frames have moved the stars.
    QTimer poll;
    QElapsedTimer bound;
    bound.start();
    connect(&poll, &QTimer::timeout, this, [&] {
      const bool moving = state_->RunningLoops > 0 && state_->Aids.Motion.elapsed > 0;
      if (!moving && bound.elapsed() < kRunBoundMilliseconds) return;
      poll.stop();
      ran = moving;
      if (moving) {
        aids.Handlers().RefreshPanel();
        hidden = ShownTexts(*form_, false);
        probe = aids.ProbeLabel->text();
        hiddenCurves_[view] = aids.Curve->pixmap().toImage();
        QTest::mouseClick(aids.CopyLinkButton, Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        answersOpen = std::all_of(std::begin(aids.AnswerButtons), std::end(aids.AnswerButtons),
                                  [](const QPushButton* b) { return b->isEnabled(); });
        solveOpen = aids.SolveButton->isEnabled();
        QTest::mouseClick(aids.AnswerButtons[(law + 1) % 3], Qt::LeftButton);
        wrongText = aids.MysteryText->text();
        answersOpenAfter = std::any_of(std::begin(aids.AnswerButtons), std::end(aids.AnswerButtons),
                                       [](const QPushButton* b) { return b->isEnabled(); });
        // The right answer second, by its button and as its handler: no verdict any more.
        QTest::mouseClick(aids.AnswerButtons[law], Qt::LeftButton);
        aids.Handlers().MysteryAnswer(static_cast<Law>(law));
        rightText = aids.MysteryText->text();
        // Nothing the answers say is the curve's: the law is still hidden.
        hiddenAfterAnswers_[view] = aids.CurveTitle->text();
        // "Auflösen" by its button and as its handler: only the lesson's loesung=1 lets it.
        QTest::mouseClick(aids.SolveButton, Qt::LeftButton);
        aids.Handlers().SolveClick();
        solved = ShownTexts(*form_, false);
        solvedTitle = aids.CurveTitle->text();
      }
      QTest::mouseClick(form_->Button2, Qt::LeftButton);
    });
    poll.start(kPollMilliseconds);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(ran);
    QVERIFY(errors_.isEmpty());

    for (int any = 0; any < 3; ++any) {
      for (const QString& name : NamesOf(any)) {
        for (const QString& text : hidden)
          QVERIFY2(!text.contains(name), qPrintable(name + " in " + text));
      }
    }
    QVERIFY2(hidden.contains(QtText(TextId::CurveMystery)), qPrintable(hidden.join('|')));
    hiddenTexts_[view] = hidden.join('\n').replace(QString::fromStdString(code), "CODE");
    QCOMPARE(probe, QtText(TextId::ProbeLocked));

    const QString codeWord = QString::fromStdString(code);
    QVERIFY2(copied.contains("--raetsel " + codeWord), qPrintable(copied));
    QVERIFY2(!copied.contains("--start"), qPrintable(copied));
    QVERIFY2(copied.contains("--loesung 1") == solution, qPrintable(copied));

    QVERIFY(answersOpen);
    QVERIFY(!answersOpenAfter);
    QCOMPARE(solveOpen, solution);
    const std::string caption(Text(kCaptions[law]));
    const std::string wrongCaption(Text(kCaptions[(law + 1) % 3]));
    std::string answered = FillText(TextId::MysteryWrong, {code, wrongCaption}) + "\n" +
                           std::string(Text(TextId::MysteryOneAnswer));
    if (!solution) answered += "\n" + std::string(Text(TextId::MysterySolveLocked));
    QCOMPARE(wrongText, QString::fromStdString(answered));
    QCOMPARE(rightText, wrongText);
    QCOMPARE(hiddenAfterAnswers_[view], QtText(TextId::CurveMystery));

    if (!solution) {
      QCOMPARE(solvedTitle, QtText(TextId::CurveMystery));
      for (int any = 0; any < 3; ++any) {
        for (const QString& name : NamesOf(any)) {
          for (const QString& text : solved)
            QVERIFY2(!text.contains(name) || text == QString::fromStdString(answered),
                     qPrintable(name + " in " + text));
        }
      }
      return;
    }
    QCOMPARE(solvedTitle, QtText(kCurveTitles[law]));
    QVERIFY2(
        solved.contains(QString::fromStdString(FillText(TextId::MysterySolved, {code, caption}))),
        qPrintable(solved.join('|')));
    // The drawing area's description names the law again.
    QVERIFY2(form_->PaintBox1->accessibleName().contains(QString::fromStdString(caption)),
             qPrintable(form_->PaintBox1->accessibleName()));
  }

  // Before "Auflösen" the three laws leave the same texts, apart from the code, and the same
  // rotation curve diagram.
  void hiddenViewsAlike() {
    QCOMPARE(hiddenTexts_.size(), 6);
    for (int first : {0, 3}) {
      for (int other : {first + 1, first + 2}) {
        QCOMPARE(hiddenTexts_[other], hiddenTexts_[first]);
        QCOMPARE(hiddenCurves_[other], hiddenCurves_[first]);
      }
    }
  }

 private:
  QMap<int, QString> hiddenTexts_;
  QMap<int, QImage> hiddenCurves_;
  QMap<int, QString> hiddenAfterAnswers_;
};

QTEST_MAIN(TestMystery)
#include "tst_mystery.moc"
