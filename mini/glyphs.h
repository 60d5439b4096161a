#pragma once
// The pictures of the two speed buttons, drawn once at the screen's pixel ratio.

#include <QIcon>

namespace mini {

QIcon calculateGlyph(qreal devicePixelRatio); // the calculate button: a pocket calculator
QIcon settingsGlyph(qreal devicePixelRatio);  // the settings button: three sliders

} // namespace mini
