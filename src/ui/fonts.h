#pragma once

#include <QFont>

// The windows were laid out for "Courier New" and "News Gothic MT". Where a
// face is not installed these fall back to one that keeps the layout:
// Courier New to a metric-compatible monospace (Liberation Mono, Cousine),
// News Gothic MT to a plain sans face.
QFont CourierNewFont(qreal pointSize = 9);
QFont NewsGothicFont(qreal pointSize = 9);
