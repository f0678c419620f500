// A mystery galaxy in the real window on the offscreen platform: until "Auflösen" nothing the
// window shows, tells a screen reader or copies names the running law, for each of the three
// laws; an answer is told right or wrong; "Auflösen" names the law and shows its curve.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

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
    QTest::newRow("mit Dunkler Materie") << int(Law::WithDarkMatter);
    QTest::newRow("ohne Dunkler Materie") << int(Law::WithoutDarkMatter);
    QTest::newRow("starre Scheibe") << int(Law::Rigid);
  }
  void lawHiddenUntilSolved() {
    QFETCH(int, law);
    const std::string code = CodeFor(static_cast<Law>(law));
    QVERIFY(!code.empty());
    AidsPanel& aids = form_->Aids();
    form_->Aids().OpenLesson(ReadLessonArguments(
        {"--raetsel", code, "--inklination", "60", "--doppler", "1", "--spalt", "1"}));
    QStringList hidden;
    QString copied;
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
        hiddenCurves_[law] = aids.Curve->pixmap().toImage();
        QTest::mouseClick(aids.CopyLinkButton, Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        QTest::mouseClick(aids.AnswerButtons[(law + 1) % 3], Qt::LeftButton);
        wrongText = aids.MysteryText->text();
        QTest::mouseClick(aids.AnswerButtons[law], Qt::LeftButton);
        rightText = aids.MysteryText->text();
        // Nothing the answers say is the curve's: the law is still hidden.
        hiddenAfterAnswers_[law] = aids.CurveTitle->text();
        QTest::mouseClick(aids.SolveButton, Qt::LeftButton);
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
    hiddenTexts_[law] = hidden.join('\n').replace(QString::fromStdString(code), "CODE");

    const QString codeWord = QString::fromStdString(code);
    QVERIFY2(copied.contains("--raetsel " + codeWord), qPrintable(copied));
    QVERIFY2(!copied.contains("--start"), qPrintable(copied));

    const std::string caption(Text(kCaptions[law]));
    const std::string wrongCaption(Text(kCaptions[(law + 1) % 3]));
    QCOMPARE(wrongText,
             QString::fromStdString(FillText(TextId::MysteryWrong, {code, wrongCaption})));
    QCOMPARE(rightText, QString::fromStdString(FillText(TextId::MysteryRight, {code, caption})));
    QCOMPARE(hiddenAfterAnswers_[law], QtText(TextId::CurveMystery));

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
    QCOMPARE(hiddenTexts_.size(), 3);
    QCOMPARE(hiddenTexts_[1], hiddenTexts_[0]);
    QCOMPARE(hiddenTexts_[2], hiddenTexts_[0]);
    QCOMPARE(hiddenCurves_[1], hiddenCurves_[0]);
    QCOMPARE(hiddenCurves_[2], hiddenCurves_[0]);
  }

 private:
  QMap<int, QString> hiddenTexts_;
  QMap<int, QImage> hiddenCurves_;
  QMap<int, QString> hiddenAfterAnswers_;
};

QTEST_MAIN(TestMystery)
#include "tst_mystery.moc"
