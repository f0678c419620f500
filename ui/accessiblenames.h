#pragma once

#include "handlers/formcontrols.h"

class QAbstractSlider;
class TForm1;

// What a screen reader reads of the window beyond the captions Qt gives it by itself, as the
// page gives it too: each bar and edit field is named by the label above it, each bar carries
// its value text (BarValueText) as its description, and the info page's picture carries the
// page's text. Nothing visible changes. Called once, after the window's controls are made.
void NameControlsForScreenReader(TForm1& form);

// Gives a bar the value text of the position it has now. Runs on every change of position,
// also on one the program makes with the bar's signals blocked.
void DescribeBarValue(QAbstractSlider& bar, sternwirbel::Control which);
