#pragma once
// Icons drawn by code rather than read from image files: each size is painted when it is first
// asked for, at the device pixel ratio it is asked for, so the picture is sharp on every screen
// (a pixmap made once at one ratio would be scaled, and blurred, on a screen of another).

#include <QIcon>

#include <functional>

class QPainter;

namespace gui {

// An icon whose picture `draw` paints on a square grid of `grid` x `grid` logical units; the
// painter is scaled so the grid fills the size asked for. Disabled and selected forms are
// derived from it by the style.
QIcon drawnIcon(std::function<void(QPainter&)> draw, int grid = 16);

// The information sign on the 16 x 16 grid: a white "i" on a blue disc. The style's own sign
// has no picture for a screen of ratio 2.
void drawInformationSign(QPainter& p);
QIcon informationIcon();

// The signs of the message boxes, drawn like the information sign for the same reason: a red
// disc with a white cross (error), a yellow triangle with a black "!" (warning), a blue disc with
// a white "?" (question).
QIcon errorIcon();
QIcon warningIcon();
QIcon questionIcon();

} // namespace gui
