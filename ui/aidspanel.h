#pragma once

#include <QBoxLayout>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "handlers/aidcontrols.h"
#include "handlers/aidhandlers.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShortcut;
class QSlider;
class QSpinBox;
class QTabWidget;
class PanelWidget;
class TForm1;

// The teaching aids on the desktop: the switch "Lehrhilfen" in the free area below the drawing
// area and the panel it opens, bound to AidHandlers. The panel takes the window's free room:
// to the right of the controls where the window is wide enough for a column of the aids (a
// maximised window on a laptop), else below the drawing area; it scrolls where that room is
// short. No control of the window moves; the panel lies beneath the info page. Owned by the
// window.
class AidsPanel : public QObject, public sternwirbel::AidControls {
 public:
  AidsPanel(TForm1& form, sternwirbel::GalaxyState& state, sternwirbel::FormControls& controls,
            sternwirbel::FormHandlers& handlers);
  ~AidsPanel() override;

  // A lesson from the command line: its settings at once, its start from the message loop.
  void OpenLesson(const sternwirbel::LessonReading& reading);

  // The web address of the site the page is published at (--adresse), which the QR code's
  // link starts with; none by default.
  void SetSiteAddress(const QString& address);

  // Writes the drawing area as it is shown into a PNG file; false when it cannot be written.
  bool SavePictureTo(const QString& path);
  // Where the save dialog proposes to write: a file in the user's Pictures folder, named by
  // the law, the inclination and the time (AidHandlers::PictureName).
  QString DefaultPicturePath() const;
  static QString PicturePathFor(const std::string& fileName);

  QCheckBox* Switch;
  // In the window beside or below its controls, or a window of its own (a tool window over
  // the program's) where the program's window has no room that shows a diagram whole.
  PanelWidget* Panel;
  QTabWidget* Pages() const { return pages_; }
  QLabel* LawLine;  // which law moves the stars, above the pages
  QSpinBox* SpokeBox;
  QPushButton* ClearSpokeButton;
  QPushButton* StepButton;
  QCheckBox* ProjectorBox;
  QPushButton* SaveButton;
  QPushButton* CopyLinkButton;
  QPushButton* KeyGuideButton;
  QLabel* ClockLabel;
  QCheckBox* DopplerBox;
  QLabel* DopplerLegend;
  QCheckBox* SlitBox;
  QSlider* SlitWidthBar;
  QCheckBox* DeprojectBox;
  QLabel* SlitTitle;
  QLabel* SlitDiagram;
  QLabel* CurveTitle;
  QComboBox* DataBox;
  QLabel* Curve;
  QLabel* ProbeLabel;
  QLabel* SourceLabel;
  QPushButton* MysteryButton;
  QLabel* MysteryText;
  QPushButton* AnswerButtons[3];  // the laws in the order of Law
  QPushButton* SolveButton;
  // The spiral arms' group (ArmsGroup).
  QComboBox* ArmsBox;
  QSpinBox* PatternSpeedBox;
  QSpinBox* ForceShareBox;
  QSpinBox* PitchBox;
  QLabel* ArmsReadout;
  // Beside the v(r) diagram: the resonance diagram in its place.
  QCheckBox* ResonancesBox;
  QLabel* PitchTitle;
  QSpinBox* PitchRadiusBox;  // tenths of a kpc, shown with one decimal
  QLabel* PitchDiagram;
  // The lesson group.
  QLineEdit* LessonCodeBox;
  QPushButton* OpenLessonCodeButton;
  QPushButton* QrCodeButton;
  QPushButton* WorksheetsButton;
  // The window "QR-Code" opens, made on first use; nullptr before.
  QDialog* QrDialog = nullptr;

  sternwirbel::AidHandlers& Handlers() { return *handlers_; }

  // AidControls.
  void ShowAidsPanel(bool shown) override;
  void ShowSpokeDirection(int degrees) override;
  void ShowProjector(bool on) override;
  void SetClockText(const std::string& text) override;
  void SetCurveTitle(const std::string& text) override;
  void ShowRotationCurve(const sternwirbel::Raster& diagram) override;
  void ShowObserving(const sternwirbel::TeachingAids& aids) override;
  void ShowDataSet(sternwirbel::DataSet data) override;
  void SetPanelText(PanelText which, const std::string& text) override;
  void ShowSlitDiagram(const sternwirbel::Raster& diagram) override;
  void ShowDopplerLegend(const sternwirbel::Raster& legend) override;
  void ShowMystery(bool answering, bool solvable, const std::string& text) override;
  void CopyLesson(const sternwirbel::Lesson& lesson) override;
  void ShowArms(const sternwirbel::TeachingAids& aids, const std::string& readout) override;
  void ShowPitchDiagram(const sternwirbel::Raster& diagram) override;
  std::string TypedLessonCode() const override;
  void ShowLessonQr(const sternwirbel::Lesson& lesson, const std::string& code) override;
  void SavePicture(const std::string& fileName) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateWidgets();
  // The lesson group: the code box and "Öffnen", "QR-Code", "Link kopieren", "Arbeitsblätter".
  // "Arbeitsblätter": the worksheets' index in the browser, from beside a build or where the
  // package installs them; a message when neither is there.
  void OpenWorksheets();
  // Binds each row of AidBindings to its control's signal; presses and keys go through
  // eventFilter, the refresh through its timer.
  void Connect();
  // Runs the row of AidBindings named name with the values the control gave.
  void RunEvent(std::string_view name, std::initializer_list<int> values);
  // The groups, each made by its own function, which sets its controls' members.
  QWidget* MotionGroup();
  QWidget* ObservingGroup();
  QWidget* ComparingGroup();
  QWidget* OutputGroup();
  QWidget* MysteryGroup();
  QWidget* LessonGroup();
  // The spiral arms' group: how the arms move and the density wave's spiral.
  QWidget* ArmsGroup();
  // Where the panel goes: beside the controls where that room holds every group whole, else
  // below the drawing area where that room holds a diagram, else a window of its own.
  enum class Placement { Below, Beside, Window };
  // The switch below the drawing area, or over its corner where the window is too short.
  void PlaceSwitch();
  // Puts the switch and the panel into the window's free room for its present size.
  void PlacePanel();
  // The groups, in their order, in columns of room's height and pages of room's width (below
  // the drawing area: in one row); the pages' tabs show only where there is more than one page.
  // Returns whether each group lies whole within its page.
  bool Paginate(QSize room, Placement placement);
  // The width of the widest page's groups, its margins included.
  int WidestPage() const;
  // The size the panel takes to show its law line and its largest page without scrolling.
  QSize NeededSize() const;
  // The law line's height above the pages, its wrapped text at the groups' width.
  int LawHeight() const;
  // Tab goes through the tabs and then the pages' controls, after the window's own.
  void ChainTabOrder();
  // A layout of a group that lays out its parts one way in a narrow group and another in a
  // wide one (SetGroupWidth).
  QBoxLayout* Flowing(QBoxLayout::Direction narrow, QBoxLayout::Direction wide);
  // A diagram's view and the switches that go with it: beneath them in a narrow group,
  // beside the view on its right in a wide one.
  QBoxLayout* Pair(QVBoxLayout* switches, QVBoxLayout* view);
  // A label whose text changes while the panel is open keeps the room of the highest of texts
  // at its width, so that nothing below it moves when the text changes.
  void Reserve(QLabel* label, const QStringList& texts);
  // Every group at that width, narrow (a diagram's) or wide (a diagram and a column beside).
  void SetGroupWidth(int width);
  // The page that holds part becomes the one shown.
  void ShowGroupOf(QWidget* part);
  // A diagram drawn by the model, on its label in the view's colours.
  void ShowRaster(QLabel* label, QImage& image, const sternwirbel::Raster& raster);

  TForm1& form_;
  sternwirbel::GalaxyState& state_;
  std::unique_ptr<sternwirbel::AidHandlers> handlers_;
  QTimer refresh_;  // the clock and the curve, while the panel is open
  QImage curveImage_;
  QImage slitImage_;
  QImage legendImage_;
  QImage pitchImage_;
  // The groups' size follows their texts, which change while the panel is open.
  void FitContent();
  QScrollArea* scroll_ = nullptr;
  QTabWidget* pages_ = nullptr;
  std::vector<QWidget*> groups_;  // in the order the panel shows them
  struct Flow {
    QBoxLayout* parts;
    QBoxLayout::Direction narrow;
    QBoxLayout::Direction wide;
  };
  std::vector<Flow> flows_;
  std::vector<std::pair<QLabel*, QStringList>> reserved_;
  Placement placement_ = Placement::Below;
  bool lawAtGroupWidth_ = false;  // the law line measured at the groups' width (LawHeight)
  QList<QShortcut*> windowKeys_;  // the command keys in the panel's own window
  QString siteAddress_;
};
