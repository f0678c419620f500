#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/aidcontrols.h"
#include "model/galaxystate.h"

class BrowserHost;

// The teaching aids' controls over the page's DOM (aids.js keeps the elements): the switch,
// the panel and its parts, the rotation curve's canvas and the clipboard.
class PageAidControls : public sternwirbel::AidControls {
 public:
  // The host and the state outlive the controls.
  PageAidControls(BrowserHost& host, const sternwirbel::GalaxyState& state)
      : host_(host), state_(state) {}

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
  // As a link to this page with the lesson's parameters.
  void CopyLesson(const sternwirbel::Lesson& lesson) override;
  void ShowArms(const sternwirbel::TeachingAids& aids, const std::string& readout) override;
  void ShowPitchDiagram(const sternwirbel::Raster& diagram) override;
  std::string TypedLessonCode() const override;
  // The link is this page's own address with the lesson's query.
  void ShowLessonQr(const sternwirbel::Lesson& lesson, const std::string& code) override;
  void SavePicture(const std::string& fileName) override;

 private:
  BrowserHost& host_;
  const sternwirbel::GalaxyState& state_;
  // Puts a diagram into the canvas of that id, in the view's colours.
  void PutDiagram(const char* canvasId, const sternwirbel::Raster& diagram);

  std::vector<std::uint32_t> diagramBytes_;
};
