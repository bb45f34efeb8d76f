#include "ui/window_fit.h"

#include <QScreen>
#include <QWidget>

QSize FitToScreen(const QSize &wanted, const QSize &minimum, const QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen)
        return wanted.expandedTo(minimum);
    // A shown top-level window also needs room for its frame.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize available = screen->availableGeometry().size() - frame;
    return wanted.expandedTo(minimum).boundedTo(available);
}
