#pragma once

#include <QRect>

class SketchCanvas;

// The info page's two sketches, drawn from the model's own laws onto any canvas.

// Every third of the model's nested ellipses, each turned by the model's tilt rule, over two
// grey axes, inside a grey frame filling frame.
void DrawEllipseSketch(SketchCanvas& canvas, const QRect& frame);

// Rotation speed against distance from the centre under the model's two laws, with labelled
// axes and curves, inside a grey frame filling frame.
void DrawRotationCurves(SketchCanvas& canvas, const QRect& frame);
