#pragma once

#include <QIcon>

class QPalette;

// True when the palette draws dark windows (a dark desktop theme).
bool IsDarkPalette(const QPalette &palette);

// The icon of a toolbar button under its image key ("imlkeyFileOpen"). The
// drawings are made for light windows; on a dark palette each gets a light
// halo in the palette's text colour, so that its dark strokes stay visible.
QIcon ToolbarIcon(const QString &imageKey, const QPalette &palette);

// The drawing with a halo of `radius` pixels in `colour` around every part.
QImage WithHalo(const QImage &drawing, const QColor &colour, int radius);
