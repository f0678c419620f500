#pragma once

#include <QTimer>

#include "model/windowhost.h"
#include "ui/paintboxwidget.h"

// The model's way to the window: the drawing area, the toolkit's message queue and the
// screen's refresh rate.
class FormHost : public sternwirbel::WindowHost {
 public:
  explicit FormHost(PaintBoxWidget& paintBox);

  sternwirbel::Raster& PaintBoxCanvas() override { return paintBox_.Canvas(); }
  void FlushPaintBox() override { paintBox_.Flush(); }
  void RefreshPaintBox() override { paintBox_.Refresh(); }
  void ProcessMessages() override;
  void WaitForMessages(Clock::time_point deadline) override;
  Clock::time_point Now() override { return Clock::now(); }
  bool Terminated() override { return terminated_; }
  Clock::duration RefreshInterval() override;

  // Tells the application to end with status 0: its message loop returns once every running
  // animation loop has ended and control is back in it.
  void Terminate();

  // Frames back to back, as fast as they can be made (for measuring the frame path).
  void SetPacing(bool on) { pacing_ = on; }

 private:
  PaintBoxWidget& paintBox_;
  QTimer wakeUp_;  // ends a wait at its deadline when no message comes
  bool pacing_ = true;
  bool terminated_ = false;
};
