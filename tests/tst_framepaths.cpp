// The program's frame path against the formulas as written: the same pixels over many frames
// (a value that lies within rounding noise of a half pixel may round the other way; such ties
// are counted and reported), and no heap allocation while frames are composed and shown.

#include <QtTest>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "galaxyfixture.h"
#include "model/animation.h"
#include "model/frameglyphs.h"
#include "model/mapping.h"
#include "rasterprobe.h"
#include "support/formulaframes.h"

using namespace sternwirbel;

namespace {
// Counts calls for the whole process, so a test takes the difference of two readings; the absolute
// value means nothing.
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global allocator for the whole test program. The default array and nothrow forms
// call this one, so they are counted too; a direct malloc is not. malloc(0) may return null, which
// would look like exhausted memory here, hence at least one byte.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete have to hand it to
// free.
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

  // Screen rows grow downwards, so y is subtracted from the centre 300: offsets (12, 8) belong at
  // pixel (312, 292).
  void Check(ScreenPoint program, formula::Offsets exact) {
    ++stars;
    const ScreenPoint expected{300 + Round(exact.x), 300 - Round(exact.y)};
    if (program == expected) return;
    // Each axis has to excuse itself: a coordinate that differs needs its own exact offset near a
    // half. With exact.x = 12.50000004 the distance is 4e-8, below 1e-7, a tie; if y differs as
    // well at exact.y = 7.2, the distance is 0.3 and the star counts as a mismatch.
    const bool tie = (program.px == expected.px || NearTie(exact.x)) &&
                     (program.py == expected.py || NearTie(exact.y));
    ++(tie ? ties : mismatches);
  }
};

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
    // Gives 100, 445 and 880 for the three rows, so each row has a number of its own.
    GalaxyFixture galaxy(static_cast<std::uint64_t>(densityRow * 100 + inclination));
    galaxy.state->DensityFactor = DensityRowFor(densityRow)->DensityFactor;
    galaxy.Generate(sharpness);
    GalaxyState& state = *galaxy.state;
    state.CosInclination = std::cos(inclination * M_PI / 180);
    state.Frames.Prepare(state);

    Comparison differential;
    Comparison rigid;
    const std::int64_t frames[] = {1, 2, 3, 50, 199, 1000, 12345, 1000000, 50000000};
    // Pass 0 sets the weights to 1 and 0, pass 1 to 0 and 1. Prepare ran once before, so its
    // result has to serve both laws. Each star is checked 2 * 3 * 9 = 54 times.
    for (int law = 0; law < 2; ++law) {
      state.DarkWeight = 1 - law;
      state.NoDarkWeight = law;
      for (int speed : {1, 40, 200}) {
        for (std::int64_t n : frames) {
          const double f = ElapsedValue(speed, n);
          for (int j = 1; j <= state.StarCount; ++j)
            differential.Check(state.Frames.DifferentialPoint(state, j, f),
                               formula::DifferentialOffsets(state, j, f));
        }
      }
    }
    // The angles run from 0 past many full turns: 0.04 * 777 is 31.08 and 0.0002 * 1e7 is 2000
    // radians.
    for (double phi : {0.0, 0.008, 0.04 * 777, 1234.5678, 0.0002 * 1e7}) {
      for (int j = 1; j <= state.StarCount; ++j)
        rigid.Check(state.Frames.RigidPoint(state, j, phi), formula::RigidOffsets(state, j, phi));
    }
    qInfo("differential: %ld star positions, %ld half-pixel ties; rigid: %ld, %ld ties",
          differential.stars, differential.ties, rigid.stars, rigid.ties);
    QCOMPARE(differential.mismatches, 0L);
    QCOMPARE(rigid.mismatches, 0L);
    // Fewer than one position in 10000 may be a tie, so a wide disagreement can't hide there. The
    // strict comparison also fails when no star was checked, as 0 < 0 is false.
    QVERIFY(differential.ties * 10000 < differential.stars);
    QVERIFY(rigid.ties * 10000 < rigid.stars);
  }

  void composedFramesMatchThePictureOfTheFormulas() {
    GalaxyFixture galaxy(77);
    galaxy.Generate();
    GalaxyState& state = *galaxy.state;
    state.Frames.Prepare(state);
    Raster byFormula(600, 600);
    byFormula.SetPenColor(state.PenColor);
    // One object serves all four frames, so anything wrongly kept from one frame would show up as
    // differing pixels in the next.
    auto glyphs = std::make_unique<FrameGlyphs>();
    for (std::int64_t n : {1, 2, 100}) {
      const double f = ElapsedValue(40, n);
      byFormula.Fill(clBlack);
      formula::PlotDifferentialStars(state, f, byFormula);
      state.FrameBitmap.Fill(clBlack);
      glyphs->Begin(state.FrameBitmap, state.StarColor);
      state.Frames.PlotDifferential(state, f, *glyphs);
      glyphs->Draw();
      QVERIFY(SamePixels(byFormula, state.FrameBitmap));
    }
    byFormula.Fill(clBlack);
    formula::PlotRigidStars(state, 0.5, byFormula);
    state.FrameBitmap.Fill(clBlack);
    glyphs->Begin(state.FrameBitmap, state.StarColor);
    state.Frames.PlotRigid(state, 0.5, *glyphs);
    glyphs->Draw();
    QVERIFY(SamePixels(byFormula, state.FrameBitmap));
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
    // Moves the start past the pump, so allocations made by event handling, or between a flush and
    // the next pump, are left out of the sum.
    host.onPumped = [&] { frameStart = allocations; };
    host.onFlush = [&](int) {
      duringFrames += allocations - frameStart;
      // Equality holds once per run, as the counter goes back to 0 before the second run.
      if (++frames == 300) {
        galaxy.state->StopRequested = true;
        galaxy.state->Paused = false;
      }
    };
    // Covers a flush that comes before the first pump.
    frameStart = allocations;
    RunRigidRotation(*galaxy.state, host);
    const int rigidFrames = frames;
    frames = 0;
    frameStart = allocations;
    RunDifferentialRotation(*galaxy.state, host);
    // Without the frame counts, a run that showed nothing would pass with zero allocations.
    QCOMPARE(rigidFrames, 300);
    QCOMPARE(frames, 300);
    QCOMPARE(duringFrames, 0L);
  }
};

QTEST_APPLESS_MAIN(TestFramePaths)
#include "tst_framepaths.moc"
