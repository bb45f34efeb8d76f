#pragma once

#include "link/serial_line.h"

#include <QString>

// Whether a port failed to open because it is not there at all (an adapter
// unplugged), rather than busy or refused.
bool IsMissingPort(const OpenFailure &failure);

// What qx2480-cli adds when the port is not there.
extern const QString kMissingPortHint;
