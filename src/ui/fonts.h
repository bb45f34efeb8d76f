#pragma once

#include <QFont>

// The windows were laid out for "Courier New". Where it is not installed a
// metric-compatible monospace (Liberation Mono, Cousine) keeps the layout,
// and failing those the desktop's fixed-width font.
QFont CourierNewFont(qreal pointSize = 9);
