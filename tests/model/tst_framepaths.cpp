// The program's frame path against the formulas as written: the same pixels over many frames
// (a value that lies within rounding noise of a half pixel may round the other way; such ties
// are counted and reported), and no heap allocation while frames are composed and shown.

#include <QtTest>
#include <atomic>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "galaxyfixture.h"
#include "model/animation.h"
#include "model/composeframe.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/generation.h"
#include "model/inclinationview.h"
#include "rasterprobe.h"
#include "support/model/formulaframes.h"
#include "support/model/framepicture.h"
#include "support/model/halfpixelstars.h"

using namespace sternwirbel;

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// Whether an unrounded offset lies so near a half pixel that two correct evaluations may round
// it apart.
bool NearTie(double offset) { return std::abs(offset - std::floor(offset) - 0.5) < 1e-7; }

struct Comparison {
  long stars = 0;
  long ties = 0;
  long mismatches = 0;  // differences that are not ties: faults

  void Check(ScreenPoint program, formula::Offsets exact) {
    ++stars;
    const ScreenPoint expected{300 + Round(exact.x), 300 - Round(exact.y)};
    if (program == expected) return;
    const bool tie = (program.px == expected.px || NearTie(exact.x)) &&
                     (program.py == expected.py || NearTie(exact.y));
    ++(tie ? ties : mismatches);
  }
};

// A world of its own: a galaxy, its window, and the script that the tests below play in it.
struct World {
  explicit World(std::uint64_t seed, int densityRow) : galaxy(seed) {
    galaxy.state->DensityFactor = DensityRowFor(densityRow)->DensityFactor;
  }

  // Composes frames as the program does. Before each one, scribble (when set) paints over
  // FrameBitmap and the canvas, so that no glyph list describes either and every frame must
  // take the background copy.
  void Play(const QString& step) {
    GalaxyState& state = *galaxy.state;
    const int count = step.mid(1).toInt();
    switch (step.at(0).toLatin1()) {
      case 'g':  // generation, and the frame cache of the runs that follow
        galaxy.Generate(count);
        state.Frames.Prepare(ViewOf(state));
        break;
      case 'i':  // the inclination scroll bar moved: a redraw while the still view is on show
        frameKindIsRedraw = true;
        BeforeFrame();
        frameKindIsRedraw = false;
        ApplyInclination(state, galaxy.host, count);
        break;
      case 'd':  // differential frames
        state.StillView = false;
        for (int k = 0; k < count; ++k) {
          BeforeFrame();
          const double f = ElapsedValue(state.Speed, ++frame);
          ComposeFrame(state, galaxy.host, [&](FrameGlyphs& glyphs) {
            state.Frames.PlotDifferential(ViewOf(state), f, glyphs);
          });
        }
        break;
      case 'r':  // rigid frames
        for (int k = 0; k < count; ++k) {
          BeforeFrame();
          ComposeFrame(state, galaxy.host, [&](FrameGlyphs& glyphs) {
            state.Frames.PlotRigid(ViewOf(state), phi, glyphs);
          });
          phi += state.Speed * kRigidTurnPerSpeedUnit;
        }
        break;
      case 'b':  // a repaint nobody asked for
        galaxy.host.RefreshPaintBox();
        break;
      default:
        QFAIL(qPrintable("unknown step " + step));
    }
  }

  void BeforeFrame() {
    GalaxyState& state = *galaxy.state;
    if (!state.StillView && frameKindIsRedraw) return;
    Raster& canvas = galaxy.host.PaintBoxCanvas();
    if (scribble) {
      // The canvas too, since a frame is composed in the picture on show when a list
      // describes it; the frame that follows replaces the scribble on the screen.
      state.FrameBitmap.Fill(0x123456);
      canvas.Fill(0x123456);
    }
    ++frames;
    for (const FrameGlyphs& glyphs : state.RecentFrames) {
      if (glyphs.Describes(state.FrameBitmap) || glyphs.Describes(canvas)) {
        ++erasableFrames;
        break;
      }
    }
  }

  GalaxyFixture galaxy;
  bool scribble = false;
  bool frameKindIsRedraw = false;
  int frames = 0;  // composed
  std::int64_t frame = 0;
  double phi = 0;
  int erasableFrames = 0;
};

template <class Plot>
Raster Picture(const GalaxyState& state, Plot plot) {
  return FramePicture(state, plot);
}

}  // namespace

class TestFramePaths : public QObject {
  Q_OBJECT

 private slots:
  void samePixelsAsTheFormulas_data() {
    QTest::addColumn<int>("densityRow");
    QTest::addColumn<int>("sharpness");
    QTest::addColumn<int>("inclination");
    QTest::newRow("4000 stars, diffus, face-on") << 1 << 20 << 0;
    QTest::newRow("7000 stars, start, 45 degrees") << 4 << 26 << 45;
    QTest::newRow("11000 stars, scharf, 80 degrees") << 8 << 30 << 80;
  }
  void samePixelsAsTheFormulas() {
    QFETCH(int, densityRow);
    QFETCH(int, sharpness);
    QFETCH(int, inclination);
    GalaxyFixture galaxy(static_cast<std::uint64_t>(densityRow * 100 + inclination));
    galaxy.state->DensityFactor = DensityRowFor(densityRow)->DensityFactor;
    galaxy.Generate(sharpness);
    GalaxyState& state = *galaxy.state;
    state.CosInclination = std::cos(inclination * M_PI / 180);
    state.Frames.Prepare(ViewOf(state));

    Comparison differential;
    Comparison rigid;
    const std::int64_t frames[] = {1, 2, 3, 50, 199, 1000, 12345, 1000000, 50000000};
    for (int law = 0; law < 2; ++law) {
      state.DarkWeight = 1 - law;
      state.NoDarkWeight = law;
      for (int speed : {1, 40, 200}) {
        for (std::int64_t n : frames) {
          const double f = ElapsedValue(speed, n);
          for (int j = 1; j <= state.StarCount; ++j)
            differential.Check(state.Frames.DifferentialPoint(ViewOf(state), j, f),
                               formula::DifferentialOffsets(state, j, f));
        }
      }
    }
    for (double phi : {0.0, 0.008, 0.04 * 777, 1234.5678, 0.0002 * 1e7}) {
      for (int j = 1; j <= state.StarCount; ++j)
        rigid.Check(state.Frames.RigidPoint(ViewOf(state), j, phi),
                    formula::RigidOffsets(state, j, phi));
    }
    qInfo("differential: %ld star positions, %ld half-pixel ties; rigid: %ld, %ld ties",
          differential.stars, differential.ties, rigid.stars, rigid.ties);
    QCOMPARE(differential.mismatches, 0L);
    QCOMPARE(rigid.mismatches, 0L);
    QVERIFY(differential.ties * 10000 < differential.stars);
    QVERIFY(rigid.ties * 10000 < rigid.stars);
  }

  void composedFramesMatchThePictureOfTheFormulas() {
    GalaxyFixture galaxy(77);
    galaxy.Generate();
    GalaxyState& state = *galaxy.state;
    state.Frames.Prepare(ViewOf(state));
    Raster byFormula(600, 600);
    byFormula.SetPenColor(state.PenColor);
    auto glyphs = std::make_unique<FrameGlyphs>();
    for (std::int64_t n : {1, 2, 100}) {
      const double f = ElapsedValue(40, n);
      byFormula.Fill(clBlack);
      formula::PlotDifferentialStars(state, f, byFormula);
      state.FrameBitmap.Fill(clBlack);
      glyphs->Begin(state.FrameBitmap, state.StarColor);
      state.Frames.PlotDifferential(ViewOf(state), f, *glyphs);
      glyphs->Draw();
      QVERIFY(SamePixels(byFormula, state.FrameBitmap));
    }
    byFormula.Fill(clBlack);
    formula::PlotRigidStars(state, 0.5, byFormula);
    state.FrameBitmap.Fill(clBlack);
    glyphs->Begin(state.FrameBitmap, state.StarColor);
    state.Frames.PlotRigid(ViewOf(state), 0.5, *glyphs);
    glyphs->Draw();
    QVERIFY(SamePixels(byFormula, state.FrameBitmap));
  }

  // Blackening only the glyphs of a frame's last composition leaves the same start as copying
  // the black background: the frames shown are bit-identical to those of a world whose
  // FrameBitmap is painted over before every frame and so always takes the copy.
  void sameFramesAfterErasingAsAfterCopying_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("densityRow");
    QTest::addColumn<QString>("script");
    QTest::newRow("runs, a redraw between and a repaint") << 11 << 8 << "g26 d40 r30 b d20 r5 d5";
    QTest::newRow("inclination redraws before and after generations")
        << 12 << 4 << "g20 i10 i45 i80 i0 d10 g30 i30 i31 r10 i60 d10";
    QTest::newRow("generations during runs, at every sharpness")
        << 13 << 1 << "g1 d5 g30 d5 r3 g15 r20 b b i5 d30";
  }
  void sameFramesAfterErasingAsAfterCopying() {
    QFETCH(int, seed);
    QFETCH(int, densityRow);
    QFETCH(QString, script);
    World erasing(static_cast<std::uint64_t>(seed), densityRow);
    World copying(static_cast<std::uint64_t>(seed), densityRow);
    copying.scribble = true;
    for (const QString& step : script.split(' ')) {
      erasing.Play(step);
      copying.Play(step);
      QVERIFY2(SamePixels(erasing.galaxy.host.screen, copying.galaxy.host.screen),
               qPrintable("after step " + step));
    }
    qInfo("%d frames, %d of them composed by erasing", erasing.frames, erasing.erasableFrames);
    QCOMPARE(copying.frames, erasing.frames);
    QCOMPARE(copying.erasableFrames, 0);
    // Only the first two frames after something else drew on FrameBitmap's pixels (a
    // generation, a repaint) need the copy.
    QVERIFY(erasing.erasableFrames * 10 > erasing.frames * 7);
  }

  // The vector unit's four stars at a time give the pixels of one star at a time.
  void sameFramesWithAndWithoutTheVectorUnit_data() {
    QTest::addColumn<int>("densityRow");
    QTest::addColumn<int>("sharpness");
    QTest::addColumn<int>("inclination");
    QTest::newRow("4000 stars, diffus, face-on") << 1 << 20 << 0;
    QTest::newRow("11000 stars, scharf, 80 degrees") << 8 << 30 << 80;
  }
  void sameFramesWithAndWithoutTheVectorUnit() {
    QFETCH(int, densityRow);
    QFETCH(int, sharpness);
    QFETCH(int, inclination);
    GalaxyFixture galaxy(static_cast<std::uint64_t>(densityRow * 7 + inclination));
    galaxy.state->DensityFactor = DensityRowFor(densityRow)->DensityFactor;
    galaxy.Generate(sharpness);
    GalaxyState& state = *galaxy.state;
    state.CosInclination = CosInclinationFor(inclination);
    state.Frames.Prepare(ViewOf(state));
    auto picture = [&](bool vectorised, auto plot) {
      state.Frames.UseVectorUnit(vectorised);
      return Picture(state, plot);
    };
    for (int law = 0; law < 2; ++law) {
      state.DarkWeight = 1 - law;
      state.NoDarkWeight = law;
      for (std::int64_t n : {1, 3, 1000, 12345, 50000000}) {
        const double f = ElapsedValue(200, n);
        auto plot = [&](FrameGlyphs& glyphs) {
          state.Frames.PlotDifferential(ViewOf(state), f, glyphs);
        };
        QVERIFY(SamePixels(picture(true, plot), picture(false, plot)));
      }
    }
    for (double phi : {0.0, 0.04 * 777, 1234.5678}) {
      auto plot = [&](FrameGlyphs& glyphs) { state.Frames.PlotRigid(ViewOf(state), phi, glyphs); };
      QVERIFY(SamePixels(picture(true, plot), picture(false, plot)));
    }
    state.Frames.UseVectorUnit(true);
  }

  // Offsets of exactly half a pixel round to the even neighbour on both ways, as Round does.
  void halvesRoundToEven_data() {
    QTest::addColumn<bool>("rigid");
    QTest::addColumn<bool>("vectorised");
    QTest::newRow("differential, four at a time") << false << true;
    QTest::newRow("differential, one at a time") << false << false;
    QTest::newRow("rigid, four at a time") << true << true;
    QTest::newRow("rigid, one at a time") << true << false;
  }
  void halvesRoundToEven() {
    QFETCH(bool, rigid);
    QFETCH(bool, vectorised);
    GalaxyFixture galaxy;
    GalaxyState& state = *galaxy.state;
    Raster expected(kDrawingAreaSize, kDrawingAreaSize);
    PlaceHalfPixelStars(state, [&](const TStar& star) {
      const auto even = [](double value) { return static_cast<int>(std::nearbyint(value)); };
      expected.SetPixel(300 + even(star.X), 300 - even(star.Y), state.StarColor);
    });
    QCOMPARE(std::fegetround(), FE_TONEAREST);
    state.Frames.Prepare(ViewOf(state));
    state.Frames.UseVectorUnit(vectorised);
    const Raster picture = Picture(state, [&](FrameGlyphs& glyphs) {
      if (rigid)
        state.Frames.PlotRigid(ViewOf(state), 0, glyphs);
      else
        state.Frames.PlotDifferential(ViewOf(state), 0, glyphs);
    });
    QCOMPARE(CountLit(picture), CountLit(expected));
    QVERIFY(SamePixels(picture, expected));
  }

  // A star too far out for 32 bits raises EIntOverflow on both ways, as Round does.
  void overflowIsRaisedFourAtATime_data() {
    QTest::addColumn<bool>("vectorised");
    QTest::newRow("four at a time") << true;
    QTest::newRow("one at a time") << false;
  }
  void overflowIsRaisedFourAtATime() {
    QFETCH(bool, vectorised);
    GalaxyFixture galaxy;
    galaxy.Generate();
    GalaxyState& state = *galaxy.state;
    state.Stars[6].A = 1e12;
    state.Stars[6].X = 1e12;
    state.Frames.Prepare(ViewOf(state));
    state.Frames.UseVectorUnit(vectorised);
    auto glyphs = std::make_unique<FrameGlyphs>();
    glyphs->Begin(state.FrameBitmap, state.StarColor);
    QVERIFY_THROWS_EXCEPTION(EIntOverflow,
                             state.Frames.PlotDifferential(ViewOf(state), 0, *glyphs));
    glyphs->Begin(state.FrameBitmap, state.StarColor);
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, state.Frames.PlotRigid(ViewOf(state), 0, *glyphs));
  }

  void noAllocationWhileFramesAreComposedAndShown() {
    GalaxyFixture galaxy(3);
    galaxy.state->DensityFactor = DensityRowFor(8)->DensityFactor;
    galaxy.Generate();
    long duringFrames = 0;
    long frameStart = 0;
    int frames = 0;
    // The host marks where a frame begins (after the pump) and where it has been shown.
    struct MarkingHost : FakeHost {
      std::function<void()> onPumped;
      void ProcessMessages() override {
        FakeHost::ProcessMessages();
        onPumped();
      }
    } host;
    host.onPumped = [&] { frameStart = allocations; };
    host.onFlush = [&](int) {
      duringFrames += allocations - frameStart;
      if (++frames == 300) {
        galaxy.state->StopRequested = true;
        galaxy.state->Paused = false;
      }
    };
    frameStart = allocations;
    RunRigidRotation(*galaxy.state, host);
    const int rigidFrames = frames;
    frames = 0;
    frameStart = allocations;
    RunDifferentialRotation(*galaxy.state, host);
    QCOMPARE(rigidFrames, 300);
    QCOMPARE(frames, 300);
    QCOMPARE(duringFrames, 0L);
  }
};

QTEST_APPLESS_MAIN(TestFramePaths)
#include "tst_framepaths.moc"
