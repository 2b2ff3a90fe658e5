#pragma once
// Fonts by the height of their character cell, and the stand-in for the
// window's own face where it is not installed.

#include <QFont>
#include <QString>

// The window's texts are set in "MS Sans Serif"; where that face is missing,
// a sans-serif of similar widths takes its place.
void installFontFallbacks();

// A positive height is the whole cell, ascent plus descent: the largest pixel
// size whose cell is no taller (kondrela::pixel_size_for_cell). A negative height is the character height.
QFont cellFont(const QString& family, int height, bool bold);
