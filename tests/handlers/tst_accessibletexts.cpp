// What assistive technology is told, without a toolkit: the drawing area's text alternative
// and the bars' value texts as rules, and the handlers giving the drawing area its text on
// the events that change what it shows, and never for a frame.

#include <QtTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "handlers/barvaluetext.h"
#include "handlers/paintboxdescription.h"
#include "handlersfixture.h"

using namespace sternwirbel;

namespace {

// As a list that Qt Test prints item by item when a comparison fails.
QStringList Texts(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

}  // namespace

Q_DECLARE_METATYPE(std::optional<sternwirbel::Law>)
Q_DECLARE_METATYPE(sternwirbel::Control)

class TestAccessibleTexts : public QObject, HandlersFixture {
  Q_OBJECT

 private:
  // The text for the galaxy on display now, or for one of `stars` stars.
  std::string Galaxy(int degrees, const std::string& motion, int stars = -1) const {
    if (stars < 0) stars = state_->StarCount;
    return "Galaxie mit " + std::to_string(stars) + " Sternen, Inklination " +
           std::to_string(degrees) + " Grad, " + motion;
  }

  // A user's action at a frame of a run, counted from the run's first frame.
  struct Action {
    int frame;
    std::function<void()> act;
  };
  // Runs the actions as messages handled in the running loop's pump, each after its frame.
  void Script(std::vector<Action> actions) {
    const int firstFlush = host_->flushes;
    host_->onFlush = [this, actions = std::move(actions), firstFlush](int flush) {
      for (const Action& action : actions)
        if (flush - firstFlush == action.frame) host_->Post(action.act);
    };
  }

 private slots:
  void init() { CreateHandlers(7); }

  void paintBoxDescription_data() {
    QTest::addColumn<int>("starCount");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<std::optional<Law>>("motion");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("covered");
    QTest::addColumn<QString>("text");
    QTest::newRow("no galaxy") << 0 << 0 << std::optional<Law>() << false << false
                               << "Noch keine Galaxie erzeugt";
    QTest::newRow("no galaxy, a run and a tilt")
        << 0 << 45 << std::optional(Law::Rigid) << false << false << "Noch keine Galaxie erzeugt";
    QTest::newRow("no galaxy, info page")
        << 0 << 0 << std::optional<Law>() << false << true
        << "Noch keine Galaxie erzeugt (von der Infoseite verdeckt)";
    QTest::newRow("still") << 7012 << 0 << std::optional<Law>() << false << false
                           << "Galaxie mit 7012 Sternen, Inklination 0 Grad, steht still";
    QTest::newRow("still while Pause was pressed")
        << 7012 << 80 << std::optional<Law>() << true << false
        << "Galaxie mit 7012 Sternen, Inklination 80 Grad, steht still";
    QTest::newRow("dark matter") << 7000 << 30 << std::optional(Law::WithDarkMatter) << false
                                 << false
                                 << "Galaxie mit 7000 Sternen, Inklination 30 Grad, mit Dunkler "
                                    "Materie, läuft";
    QTest::newRow("no dark matter, paused")
        << 11043 << 5 << std::optional(Law::WithoutDarkMatter) << true << false
        << "Galaxie mit 11043 Sternen, Inklination 5 Grad, ohne Dunkler Materie, angehalten";
    QTest::newRow("rigid disc under the info page")
        << 4001 << 0 << std::optional(Law::Rigid) << false << true
        << "Galaxie mit 4001 Sternen, Inklination 0 Grad, starre Scheibe, läuft (von der "
           "Infoseite verdeckt)";
  }

  void paintBoxDescription() {
    QFETCH(int, starCount);
    QFETCH(int, degrees);
    QFETCH(std::optional<Law>, motion);
    QFETCH(bool, paused);
    QFETCH(bool, covered);
    QFETCH(QString, text);
    const PaintBoxView view{starCount, degrees, motion, paused, covered};
    QCOMPARE(QString::fromStdString(DescribePaintBox(view)), text);
  }

  // The aids panel's line of the running law and the saved picture's name, from the same
  // facts as the description: the law as its button names it and as a link writes it, never
  // a mystery's; the time in whole millions of years.
  void lawLineAndPictureName_data() {
    QTest::addColumn<int>("starCount");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<std::optional<Law>>("motion");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<double>("myr");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::newRow("no galaxy") << 0 << 0 << std::optional<Law>() << false << false << 0.0
                               << "Bewegung: keine"
                               << "sternwirbel.png";
    QTest::newRow("still") << 7012 << 30 << std::optional<Law>() << false << false << 12.0
                           << "Bewegung: keine"
                           << "galaxie-30grad.png";
    QTest::newRow("dark matter") << 7000 << 60 << std::optional(Law::WithDarkMatter) << false
                                 << false << 249.6 << "Bewegung: „mit Dunkler Materie“"
                                 << "galaxie-dm-60grad-250myr.png";
    QTest::newRow("no dark matter, paused")
        << 7000 << 0 << std::optional(Law::WithoutDarkMatter) << true << false << 0.4
        << "Bewegung: „ohne Dunkler Materie“, angehalten"
        << "galaxie-ohne-0grad-0myr.png";
    QTest::newRow("rigid disc") << 11000 << 80 << std::optional(Law::Rigid) << false << false
                                << 1234.5 << "Bewegung: „starre Scheibe“"
                                << "galaxie-starr-80grad-1235myr.png";
    QTest::newRow("mystery") << 7000 << 45 << std::optional(Law::Rigid) << false << true << 66.7
                             << "Bewegung: „Rätselgalaxie“"
                             << "galaxie-raetsel-45grad-67myr.png";
  }

  void lawLineAndPictureName() {
    QFETCH(int, starCount);
    QFETCH(int, degrees);
    QFETCH(std::optional<Law>, motion);
    QFETCH(bool, paused);
    QFETCH(bool, hidden);
    QFETCH(double, myr);
    QFETCH(QString, line);
    QFETCH(QString, name);
    const PaintBoxView view{starCount, degrees, motion, paused, false, hidden};
    QCOMPARE(QString::fromStdString(RunningLawText(view)), line);
    QCOMPARE(QString::fromStdString(PictureFileName(view, myr)), name);
  }

  void barValueText_data() {
    QTest::addColumn<Control>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::newRow("density row 1") << Control::TrackBar2 << 1 << 1 << 8 << "etwa 4000 Sterne";
    QTest::newRow("density row 4") << Control::TrackBar2 << 4 << 1 << 8 << "etwa 7000 Sterne";
    QTest::newRow("density row 8") << Control::TrackBar2 << 8 << 1 << 8 << "etwa 11000 Sterne";
    QTest::newRow("density beyond the table") << Control::TrackBar2 << 9 << 1 << 9 << "";
    QTest::newRow("sharpness, left end") << Control::TrackBar1 << 20 << 20 << 30 << "20, diffus";
    QTest::newRow("sharpness, right end") << Control::TrackBar1 << 30 << 20 << 30 << "30, scharf";
    QTest::newRow("sharpness between") << Control::TrackBar1 << 26 << 20 << 30 << "";
    QTest::newRow("inclination") << Control::ScrollBar2 << 0 << 0 << 80 << "";
    QTest::newRow("speed") << Control::ScrollBar1 << 200 << 0 << 200 << "";
  }

  void barValueText() {
    QFETCH(Control, bar);
    QFETCH(int, position);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(BarValueText(bar, position, minimum, maximum)), text);
  }

  // Every event that changes what the area shows gives it a new text once; the frames of the
  // runs between them give none.
  void descriptionFollowsTheEventsNotTheFrames() {
    QCOMPARE(Texts(controls_->paintBoxDescriptions),
             QStringList{"Noch keine Galaxie erzeugt (von der Infoseite verdeckt)"});
    Run(&FormHandlers::Button9Click);
    controls_->positions[Control::ScrollBar2] = 30;
    Run(&FormHandlers::ScrollBar2Change);
    Run(&FormHandlers::Button1Click);
    const std::vector<std::string> beforeTheRun{
        "Noch keine Galaxie erzeugt (von der Infoseite verdeckt)", "Noch keine Galaxie erzeugt",
        Galaxy(0, "steht still")};
    QCOMPARE(Texts(controls_->paintBoxDescriptions), Texts(beforeTheRun));

    std::vector<std::string> expected = beforeTheRun;
    const int firstStars = state_->StarCount;
    auto expect = [&](std::string text) { expected.push_back(std::move(text)); };
    auto handler = [this](FormHandlers::Handler h) { return [this, h] { Run(h); }; };
    host_->onIdle = [this] { host_->Post([this] { Run(&FormHandlers::Button6Click); }); };
    Script({
        {10,
         [this] {
           controls_->positions[Control::ScrollBar2] = 40;
           Run(&FormHandlers::ScrollBar2Change);
         }},
        {20, handler(&FormHandlers::Button4Click)},  // "Weiter" follows while paused
        {30, handler(&FormHandlers::Button5Click)},
        {40, handler(&FormHandlers::Button9Click)},
        {50, handler(&FormHandlers::Button7Click)},
        {70, handler(&FormHandlers::Button8Click)},
        {90, handler(&FormHandlers::Button1Click)},
    });
    Run(&FormHandlers::Button3Click);
    QVERIFY(host_->flushes > 90);

    expect(Galaxy(0, "mit Dunkler Materie, läuft", firstStars));
    expect(Galaxy(40, "mit Dunkler Materie, läuft", firstStars));
    expect(Galaxy(40, "mit Dunkler Materie, angehalten", firstStars));
    expect(Galaxy(40, "mit Dunkler Materie, läuft", firstStars));
    expect(Galaxy(40, "mit Dunkler Materie, läuft (von der Infoseite verdeckt)", firstStars));
    expect(Galaxy(40, "mit Dunkler Materie, läuft", firstStars));
    expect(Galaxy(40, "ohne Dunkler Materie, läuft", firstStars));
    expect(Galaxy(40, "starre Scheibe, läuft", firstStars));
    // The generation's reset of the inclination is no event of its own: only its new galaxy is
    // told.
    expect(Galaxy(0, "steht still"));
    QVERIFY(state_->StarCount != firstStars);
    QCOMPARE(Texts(controls_->paintBoxDescriptions), Texts(expected));
    QVERIFY(controls_->errors.empty());
  }

  // A generation handled in the single pump of a start comes before that start's run, which
  // then runs on the new galaxy.
  void generationInAStartsPumpLeavesTheRunDescribed() {
    Run(&FormHandlers::Button9Click);
    host_->Post([this] { Run(&FormHandlers::Button1Click); });
    QString duringTheRun;
    bool seen = false;
    host_->onFlush = [&](int) {
      if (state_->RunningLoops == 0 || seen) return;
      seen = true;
      const QStringList told = Texts(controls_->paintBoxDescriptions);
      if (!told.isEmpty()) duringTheRun = told.last();
      host_->Post([this] { Run(&FormHandlers::Button2Click); });
    };
    Run(&FormHandlers::Button3Click);
    QVERIFY(state_->StarCount > 0);
    QCOMPARE(duringTheRun, QString::fromStdString(Galaxy(0, "mit Dunkler Materie, läuft")));
  }
};

QTEST_APPLESS_MAIN(TestAccessibleTexts)
#include "tst_accessibletexts.moc"
