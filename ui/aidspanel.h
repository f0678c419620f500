#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "handlers/aidcontrols.h"
#include "handlers/aidhandlers.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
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
  // Where the save dialog proposes to write: a file in the user's Pictures folder.
  static QString DefaultPicturePath();

  QCheckBox* Switch;
  PanelWidget* Panel;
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
  std::string TypedLessonCode() const override;
  void ShowLessonQr(const sternwirbel::Lesson& lesson, const std::string& code) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateWidgets();
  // The lesson group: the code box and "Öffnen", "QR-Code", "Link kopieren", "Arbeitsblätter".
  void CreateLessonGroup();
  // "Arbeitsblätter": the worksheets' index in the browser, from beside a build or where the
  // package installs them; a message when neither is there.
  void OpenWorksheets();
  // Binds each row of AidBindings to its control's signal; presses and keys go through
  // eventFilter, the refresh through its timer.
  void Connect();
  // Runs the row of AidBindings named name with the values the control gave.
  void RunEvent(std::string_view name, std::initializer_list<int> values);
  void SavePicture();
  // Puts the panel into the window's free room for the window's present size.
  void PlacePanel();
  // A diagram drawn by the model, on its label in the view's colours.
  void ShowRaster(QLabel* label, QImage& image, const sternwirbel::Raster& raster);

  TForm1& form_;
  sternwirbel::GalaxyState& state_;
  std::unique_ptr<sternwirbel::AidHandlers> handlers_;
  QTimer refresh_;  // the clock and the curve, while the panel is open
  QImage curveImage_;
  QImage slitImage_;
  QImage legendImage_;
  // The groups' size follows their texts, which change while the panel is open.
  void FitContent();
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QBoxLayout* groups_ = nullptr;
  QString siteAddress_;
};
