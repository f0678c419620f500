// The teaching aids in the real window on the offscreen platform: the switch and the panel
// below the drawing area with no control of the window moving, a click choosing the spoke,
// the picture saved as shown and the name it is offered under, the running law named, no part
// of the panel moving when a switch changes what it shows, "Link kopieren" and a lesson from
// the command line.

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "handlers/aidhandlers.h"
#include "handlers/lesson.h"
#include "model/diagrams/pitchdiagram.h"
#include "model/diagrams/rotationdiagram.h"
#include "model/statediagrams.h"
#include "model/teachingaids.h"
#include "ui/aidspanel.h"
#include "ui/paintboxwidget.h"
#include "ui/panelwidget.h"
#include "ui/resources/qttext.h"
#include "ui/unit1.h"
#include "windowfixture.h"

using namespace sternwirbel;

namespace {

// Every control of the layout with its place in the window.
QMap<QString, QRect> Places(TForm1& form) {
  QMap<QString, QRect> places;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    static const QRegularExpression layoutName(
        QStringLiteral("^(Panel|Button|Label|Edit|ScrollBar|"
                       "TrackBar|Shape|Image|PaintBox)\\d$"));
    if (layoutName.match(name).hasMatch())
      places[name] = QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
  }
  return places;
}

}  // namespace

class TestAids : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplicationOnce(); }
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  // The switch sits in the free area below the drawing area; it opens the panel there and
  // closes it, and no control of the layout moves or changes size.
  void switchOpensThePanelBelowTheDrawingArea() {
    AidsPanel& aids = form_->Aids();
    const QMap<QString, QRect> before = Places(*form_);
    QCOMPARE(before.size(), 37);
    QVERIFY(!aids.Panel->isVisible());
    // Beneath the info page at start.
    QVERIFY(form_->Panel7->geometry().contains(aids.Switch->geometry()));
    QVERIFY(form_->children().indexOf(form_->Panel7) > form_->children().indexOf(aids.Switch));
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QVERIFY(aids.Switch->isVisible());
    const QRect drawingArea(form_->Panel1->pos(), form_->Panel1->size());
    QVERIFY(aids.Switch->geometry().top() > drawingArea.bottom());
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    QVERIFY(aids.Panel->isVisible());
    QVERIFY(state_->Aids.Shown);
    QVERIFY(aids.Panel->geometry().top() > drawingArea.bottom());
    QVERIFY(form_->rect().contains(aids.Panel->geometry()));
    QCOMPARE(Places(*form_), before);
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    QVERIFY(!aids.Panel->isVisible());
    QVERIFY(!state_->Aids.Shown);
    QCOMPARE(Places(*form_), before);
  }

  // A click in the drawing area with the panel open points the spoke there; closed, it does
  // nothing.
  void clickChoosesTheSpoke_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("degrees");
    QTest::newRow("right") << true << QPoint(450, 300) << 0;
    QTest::newRow("up") << true << QPoint(300, 100) << 90;
    QTest::newRow("down left") << true << QPoint(200, 400) << 225;
    QTest::newRow("panel closed") << false << QPoint(450, 300) << int(Lesson::kNoSpoke);
  }
  void clickChoosesTheSpoke() {
    QFETCH(bool, open);
    QFETCH(QPoint, click);
    QFETCH(int, degrees);
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    if (open) QTest::mouseClick(form_->Aids().Switch, Qt::LeftButton);
    QTest::mouseClick(form_->PaintBox1, Qt::LeftButton, {}, click);
    QCOMPARE(state_->Aids.SpokeDegrees, degrees);
    QCOMPARE(form_->Aids().SpokeBox->value(), degrees);
    QCOMPARE(state_->Aids.MarkedCount, open ? TeachingAids::kMaxMarks : 0);
    if (!open) return;
    // The generated galaxy is drawn again at once with its marks.
    int marked = 0;
    const Raster& canvas = form_->PaintBox1->Canvas();
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x) marked += canvas.ColorAt(x, y) == kMarkColor;
    QVERIFY(marked >= TeachingAids::kMaxMarks);
    QTest::mouseClick(form_->Aids().ClearSpokeButton, Qt::LeftButton);
    QCOMPARE(state_->Aids.MarkedCount, 0);
    QCOMPARE(form_->Aids().SpokeBox->value(), int(Lesson::kNoSpoke));
  }

  // The saved PNG is the drawing area as shown, pixel for pixel, in either colours.
  void savedPictureEqualsTheDrawingArea_data() {
    QTest::addColumn<bool>("projector");
    QTest::newRow("normal colours") << false;
    QTest::newRow("projector colours") << true;
  }
  void savedPictureEqualsTheDrawingArea() {
    QFETCH(bool, projector);
    AidsPanel& aids = form_->Aids();
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    aids.SpokeBox->setValue(30);
    if (projector) QTest::mouseClick(aids.ProjectorBox, Qt::LeftButton);
    QCOMPARE(state_->Aids.Projector, projector);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.png"));
    QVERIFY(aids.SavePictureTo(path));
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    // What the screen shows there (a repaint of the area for grab() would turn it black).
    const QPoint corner = form_->PaintBox1->mapTo(form_.get(), QPoint(0, 0));
    const QImage shown = form_->screen()
                             ->grabWindow(form_->winId(), corner.x(), corner.y(), 600, 600)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), QSize(600, 600));
    QCOMPARE(saved, shown);
    // In projector colours the ground is white.
    QCOMPARE(saved.pixel(5, 5), projector ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  }

  // The save dialog offers the pictures folder and a name of the law, the inclination and the
  // time; the panel names the running law.
  void picturesFolderIsTheDefault() {
    QVERIFY(form_->Aids().DefaultPicturePath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)));
    QVERIFY(form_->Aids().DefaultPicturePath().endsWith(QStringLiteral(".png")));
    form_->Aids().OpenLesson(ReadLessonArguments({"--inklination", "60", "--start", "dm"}));
    QString offered;
    QString line;
    long myr = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      // Once the run's clock has gone past 10 million years.
      if (state_->RunningLoops == 0 || ElapsedMyr(state_->Aids.Motion) < 10) return;
      poll.stop();
      QTest::mouseClick(form_->Button4, Qt::LeftButton);
      QTest::mouseClick(form_->Aids().Switch, Qt::LeftButton);
      offered = QFileInfo(form_->Aids().DefaultPicturePath()).fileName();
      myr = std::lround(ElapsedMyr(state_->Aids.Motion));
      line = form_->Aids().LawLine->text();
      QTest::mouseClick(form_->Button2, Qt::LeftButton);
    });
    poll.start(20);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(myr >= 10);
    QCOMPARE(offered, QStringLiteral("galaxie-dm-60grad-%1myr.png").arg(myr));
    QCOMPARE(line, QStringLiteral("Bewegung: „mit Dunkler Materie“, angehalten"));
  }

  // A switch that changes what the panel shows moves nothing: every part of the panel keeps
  // its place and size, switched on and off again, and so does the panel.
  void switchesMoveNothing_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"Doppler", "Slit", "Deproject", "Projector", "DataBox", "Resonances"})
      QTest::newRow(name) << name;
  }
  void switchesMoveNothing() {
    QFETCH(QString, control);
    AidsPanel& aids = form_->Aids();
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->ScrollBar2->setValue(60);
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    // "durch sin i teilen" is there to be pressed with the slit on.
    if (control == QLatin1String("Deproject")) QTest::mouseClick(aids.SlitBox, Qt::LeftButton);
    const auto places = [&aids] {
      QMap<QString, QRect> found{{aids.Panel->objectName(), aids.Panel->geometry()}};
      for (QWidget* part : aids.Panel->findChildren<QWidget*>())
        if (!part->objectName().isEmpty())
          found[part->objectName()] = QRect(part->mapTo(aids.Panel, QPoint(0, 0)), part->size());
      return found;
    };
    const auto press = [&](int dataSet) {
      if (control == QLatin1String("DataBox")) {
        aids.DataBox->setCurrentIndex(dataSet);
        emit aids.DataBox->activated(dataSet);
      } else {
        QTest::mouseClick(form_->findChild<QAbstractButton*>(control), Qt::LeftButton);
      }
    };
    const QMap<QString, QRect> before = places();
    const TeachingAids aidsBefore = state_->Aids;
    press(2);
    QVERIFY(!(state_->Aids.Doppler == aidsBefore.Doppler && state_->Aids.Slit == aidsBefore.Slit &&
              state_->Aids.SlitDeprojected == aidsBefore.SlitDeprojected &&
              state_->Aids.Projector == aidsBefore.Projector &&
              state_->Aids.Data == aidsBefore.Data &&
              state_->Aids.Resonances == aidsBefore.Resonances));
    QCOMPARE(places(), before);
    press(0);
    QCOMPARE(places(), before);
  }

  // "Link kopieren" writes the present settings as the command line that opens them, which
  // names the program running by its full path: the PATH finds no test as sternwirbel.
  void copyLinkWritesTheCommandLine() {
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    form_->TrackBar2->setValue(8);
    form_->ScrollBar1->setValue(120);
    QTest::mouseClick(form_->Aids().Switch, Qt::LeftButton);
    form_->Aids().SpokeBox->setValue(45);
    QTest::mouseClick(form_->Aids().CopyLinkButton, Qt::LeftButton);
    const QString line = QApplication::clipboard()->text();
    QCOMPARE(line, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath() +
                       QStringLiteral(" --sterne 11000 --schaerfe 26 --inklination 0 "
                                      "--geschwindigkeit 120 --lehrhilfen 1 --projektor 0 "
                                      "--speiche 45"));
  }

  // A lesson from the command line with a start opens on a running galaxy with its spoke; a
  // bad one gives a message and leaves the window as it starts.
  void commandLineLesson_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("good");
    QTest::newRow("good") << QStringList{"--sterne",  "5000", "--lehrhilfen",  "1",
                                         "--speiche", "90",   "--inklination", "30",
                                         "--start",   "starr"}
                          << true;
    QTest::newRow("bad") << QStringList{"--sterne", "5500", "--start", "starr"} << false;
  }
  void commandLineLesson() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, good);
    std::vector<std::string> words;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    form_->Aids().OpenLesson(ReadLessonArguments(words));
    bool running = false;
    bool infoShown = true;
    QTimer::singleShot(400, form_.get(), [&] {
      running = state_->RunningLoops > 0;
      infoShown = form_->Panel7->isVisible();
      QTest::mouseClick(form_->Button2, Qt::LeftButton);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(running, good);
    QCOMPARE(infoShown, !good);
    QCOMPARE(errors_.size(), good ? 0 : 1);
    if (!good) {
      QVERIFY(errors_.front().contains(QStringLiteral("„sterne“")));
      QCOMPARE(form_->TrackBar2->value(), 4);
      return;
    }
    QCOMPARE(form_->TrackBar2->value(), 2);
    QCOMPARE(form_->ScrollBar2->value(), 30);
    QVERIFY(state_->Aids.Shown);
    QCOMPARE(state_->Aids.MarkedCount, TeachingAids::kMaxMarks);
    QVERIFY(state_->Aids.Motion.Rigid());
  }

  // The observing aids on the generated galaxy at 60 degrees: the Doppler colours recolour the
  // stars without moving them, and the slit's diagram and title appear; face-on the title
  // says that nothing can be measured.
  void observingAidsOnTheControls() {
    AidsPanel& aids = form_->Aids();
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->ScrollBar2->setValue(60);
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    const Raster& canvas = form_->PaintBox1->Canvas();
    auto litAndColoured = [&] {
      int lit = 0;
      int coloured = 0;
      for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
          const TColor colour = canvas.ColorAt(x, y);
          lit += colour != clBlack;
          const int red = static_cast<int>(colour & 0xFF);
          const int blue = static_cast<int>((colour >> 16) & 0xFF);
          coloured += std::abs(red - blue) > 40;
        }
      }
      return std::pair{lit, coloured};
    };
    const auto plain = litAndColoured();
    QCOMPARE(plain.second, 0);
    QTest::mouseClick(aids.DopplerBox, Qt::LeftButton);
    QVERIFY(state_->Aids.Doppler);
    QVERIFY(aids.DopplerLegend->isVisible());
    const auto doppler = litAndColoured();
    QCOMPARE(doppler.first, plain.first);
    QVERIFY2(doppler.second > plain.first / 4, qPrintable(QString::number(doppler.second)));

    QTest::mouseClick(aids.SlitBox, Qt::LeftButton);
    QVERIFY(state_->Aids.Slit);
    QVERIFY(aids.SlitDiagram->isVisible());
    QVERIFY(!aids.SlitDiagram->pixmap().isNull());
    QCOMPARE(aids.SlitTitle->text(), QtText(TextId::SlitTitleMeasured));
    QTest::mouseClick(aids.DeprojectBox, Qt::LeftButton);
    QCOMPARE(aids.SlitTitle->text(), QtText(TextId::SlitTitleDeprojected));
    form_->ScrollBar2->setValue(0);
    aids.Handlers().RefreshPanel();
    QCOMPARE(aids.SlitTitle->text(), QtText(TextId::SlitFaceOn));
  }

  // The probe follows a press on the curve and the bar keys there; the data set's source is
  // named beneath.
  void probeOnTheCurve() {
    AidsPanel& aids = form_->Aids();
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    QCOMPARE(aids.ProbeLabel->text(), QtText(TextId::ProbeHint));
    QVERIFY(aids.SourceLabel->text().isEmpty());
    aids.DataBox->setCurrentIndex(2);
    emit aids.DataBox->activated(2);
    QVERIFY(state_->Aids.Data == DataSet::Ngc3198);
    QVERIFY(aids.SourceLabel->text().contains(QStringLiteral("SPARC")));
    QTest::mouseClick(aids.Curve, Qt::LeftButton, {}, QPoint(aids.Curve->width() / 2, 80));
    const double pressed = state_->Aids.ProbeKpc;
    QVERIFY2(pressed > 5 && pressed < 40, qPrintable(QString::number(pressed)));
    // On the 0.1 kpc grid, so that the radius shown is the radius read.
    QCOMPARE(pressed, std::round(pressed * 10) / 10);
    QVERIFY(aids.ProbeLabel->text().contains(
        QStringLiteral("r = %1 kpc").arg(QString::number(pressed, 'f', 1).replace('.', ','))));
    aids.Curve->setFocus();
    QTest::keyClick(aids.Curve, Qt::Key_Right);
    QVERIFY(std::fabs(state_->Aids.ProbeKpc - (pressed + 0.1)) < 1e-9);
    QTest::keyClick(aids.Curve, Qt::Key_Home);
    QCOMPARE(state_->Aids.ProbeKpc, kMinProbeKpc);
  }

  // The diagram shows its key below the plot, drawn with it in one picture: the parts' samples
  // and the words in the labels' colour.
  void curveHasItsKey() {
    AidsPanel& aids = form_->Aids();
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    const QImage shown = aids.Curve->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(AidHandlers::kCurveWidth, AidHandlers::kCurveWithKeyHeight));
    int words = 0;
    for (int y = AidHandlers::kCurveHeight; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) words += shown.pixel(x, y) == 0xFFC0C0C0u;
    QVERIFY2(words > 100, qPrintable(QString::number(words)));
  }

  // "Resonanzen" turns the diagram into the resonance diagram, with its title, at the arms'
  // pattern speed, and the probe onto its 15 kpc axis whatever the data set; off again, the
  // v(r) diagram is back pixel for pixel.
  void resonanceSwitch() {
    AidsPanel& aids = form_->Aids();
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    aids.DataBox->setCurrentIndex(2);
    emit aids.DataBox->activated(2);
    QVERIFY(!aids.ResonancesBox->isChecked());
    const QImage before = aids.Curve->pixmap().toImage();
    const QString title = aids.CurveTitle->text();
    const auto countPatternLine = [&aids] {
      const QImage shown = aids.Curve->pixmap().toImage();
      int n = 0;
      for (int y = 0; y < AidHandlers::kCurveHeight; ++y)
        for (int x = 0; x < shown.width(); ++x)
          n += shown.pixel(x, y) == PixelFromColor(kPatternSpeedColor);
      return n;
    };
    QCOMPARE(countPatternLine(), 0);
    QTest::mouseClick(aids.ResonancesBox, Qt::LeftButton);
    QVERIFY(state_->Aids.Resonances && aids.ResonancesBox->isChecked());
    QCOMPARE(aids.CurveTitle->text(), QtText(TextId::ResonanceWithDarkMatter));
    QVERIFY(countPatternLine() > 150);
    QTest::mouseClick(aids.Curve, Qt::LeftButton, {},
                      QPoint(aids.Curve->width() - 1, AidHandlers::kCurveHeight / 2));
    QCOMPARE(state_->Aids.ProbeKpc, 15.0);
    aids.Curve->setFocus();
    QTest::keyClick(aids.Curve, Qt::Key_End);
    QCOMPARE(state_->Aids.ProbeKpc, 15.0);
    QTest::keyClick(aids.Curve, Qt::Key_Home);
    QTest::mouseClick(aids.ResonancesBox, Qt::LeftButton);
    QVERIFY(!state_->Aids.Resonances && !aids.ResonancesBox->isChecked());
    QCOMPARE(aids.CurveTitle->text(), title);
    state_->Aids.ProbeKpc = kNoProbe;
    aids.Handlers().RefreshPanel();
    QCOMPARE(aids.Curve->pixmap().toImage(), before);
  }

  // The arms' pitch diagram in the spiral arms' group: its axes and key before a run, with no
  // series in the plot; during a run of the precessing ellipses with a spoke marked, the arms'
  // series (sky blue) and the spoke's (orange) fill it, the spoke's from high above the arms'.
  // Another radius in its box begins the diagram anew.
  void pitchDiagramFills() {
    AidsPanel& aids = form_->Aids();
    struct Ink {
      int arms = 0;
      int spoke = 0;
      int keyArms = 0;
      int keySpoke = 0;
      int spokeTop = AidHandlers::kPitchHeight;
      int armsTop = AidHandlers::kPitchHeight;
    };
    const auto inkOf = [&] {
      const QImage shown = aids.PitchDiagram->pixmap().toImage();
      Ink ink;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          const bool arms = shown.pixel(x, y) == 0xFF56B4E9u;
          const bool spoke = shown.pixel(x, y) == 0xFFFF8000u;
          const bool key = y >= AidHandlers::kPitchHeight - kPitchKeyHeight;
          (key ? ink.keyArms : ink.arms) += arms;
          (key ? ink.keySpoke : ink.spoke) += spoke;
          if (spoke && !key) ink.spokeTop = std::min(ink.spokeTop, y);
          if (arms && !key) ink.armsTop = std::min(ink.armsTop, y);
        }
      return ink;
    };
    QTest::mouseClick(form_->Button9, Qt::LeftButton);
    QTest::mouseClick(aids.Switch, Qt::LeftButton);
    QCOMPARE(aids.PitchDiagram->pixmap().size(),
             QSize(AidHandlers::kPitchWidth, AidHandlers::kPitchHeight));
    const Ink before = inkOf();
    QCOMPARE(before.arms + before.spoke, 0);
    QVERIFY(before.keyArms > 10 && before.keySpoke > 10);
    QCOMPARE(aids.PitchRadiusBox->text(), QStringLiteral("8,5"));

    aids.OpenLesson(
        ReadLessonArguments({"--sterne", "11000", "--lehrhilfen", "1", "--arme", "praezession",
                             "--speiche", "0", "--geschwindigkeit", "200", "--start", "dm"}));
    Ink during;
    bool cleared = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      // Once the run has recorded 300 Myr.
      const auto& samples = state_->Aids.Pitch.Samples();
      if (state_->RunningLoops == 0 || samples.empty() || samples.back().myr < 300) return;
      poll.stop();
      aids.Handlers().RefreshPanel();
      during = inkOf();
      aids.PitchRadiusBox->setValue(60);
      cleared = inkOf().arms == 0 && state_->Aids.Pitch.RadiusKpc() == 6.0;
      QTest::mouseClick(form_->Button2, Qt::LeftButton);
    });
    poll.start(20);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY2(during.arms >= 40 && during.spoke >= 40,
             qPrintable(QStringLiteral("%1 %2").arg(during.arms).arg(during.spoke)));
    // The spoke starts radial, far steeper than the arms' 12 degrees: 30 rows are 28 degrees.
    QVERIFY(during.spokeTop < during.armsTop - 30);
    QVERIFY(cleared);
  }
};

QTEST_MAIN(TestAids)
#include "tst_aids.moc"
