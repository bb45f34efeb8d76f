/*
 * Tells a port that does not exist from other failures to open one.
 */
#include "app/port_failure.h"

const QString kMissingPortHint = QStringLiteral(
    "The port is not there: is the cable's adapter plugged in? qx2480-cli ports lists the "
    "serial ports.");

bool IsMissingPort(const OpenFailure &failure) {
    return failure.kind == OpenFailure::Kind::NoDevice;
}
