#pragma once

#include "model/windowhost.h"
#include "ui/paintboxwidget.h"

// The model's way to the window: the drawing area and the toolkit's message queue.
class FormHost : public sternwirbel::WindowHost {
 public:
  explicit FormHost(PaintBoxWidget& paintBox) : paintBox_(paintBox) {}

  sternwirbel::Raster& PaintBoxCanvas() override { return paintBox_.Canvas(); }
  void FlushPaintBox() override { paintBox_.Flush(); }
  void RefreshPaintBox() override { paintBox_.Refresh(); }

 private:
  PaintBoxWidget& paintBox_;
};
