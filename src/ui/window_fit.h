#pragma once

#include <QSize>

class QWidget;

// A window size from the settings file may come from a larger screen or be
// typed by hand: it is applied no larger than the available area of the
// screen the window opens on, and no smaller than `minimum`.
QSize FitToScreen(const QSize &wanted, const QSize &minimum, const QWidget *window);
