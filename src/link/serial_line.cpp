/*
 * Words a failed open for the user and picks the line class for the platform at compile time. The
 * text starts with a line break because it continues a message; only a failure of kind None gives
 * an empty string.
 */
#include "link/serial_line.h"

#ifdef Q_OS_UNIX
#include "link/posix_serial_line.h"
#else
#include "link/qt_serial_line.h"
#endif

namespace {
QString inUseText(const OpenFailure &failure) {
    QString text = QStringLiteral("%1 is in use by another program").arg(failure.device);
    // The program name appears only together with a process number; without a number above zero
    // neither is shown.
    if (failure.ownerPid > 0 && !failure.ownerName.isEmpty())
        text += QStringLiteral(" (%1, process %2)").arg(failure.ownerName).arg(failure.ownerPid);
    else if (failure.ownerPid > 0)
        text += QStringLiteral(" (process %1)").arg(failure.ownerPid);
    return text + QStringLiteral(". Close it, or choose another port.");
}

QString permissionText(const OpenFailure &failure) {
    // Both values go in with one call, so a percent sign in the device name is not taken for a
    // place marker.
    QString text = QStringLiteral("%1: %2").arg(failure.device, failure.reason);
    // One arg call fills both places marked %1 with the group name.
    if (!failure.group.isEmpty())
        text += QStringLiteral(
                    "\nTo get access, add your user to the group \"%1\" that owns the port "
                    "(sudo usermod -aG %1 $USER), then log out and in again.")
                    .arg(failure.group);
    return text;
}
}  // namespace

QString DescribeOpenFailure(const OpenFailure &failure) {
    switch (failure.kind) {
        case OpenFailure::Kind::None:
            return QString();
        case OpenFailure::Kind::AlreadyOpen:
            return QStringLiteral("\nThe port is already open (%1)").arg(failure.device);
        case OpenFailure::Kind::InUse:
            return QLatin1Char('\n') + inUseText(failure);
        case OpenFailure::Kind::Permission:
            return QLatin1Char('\n') + permissionText(failure);
        case OpenFailure::Kind::NoDevice:
        case OpenFailure::Kind::Other:
            // Both kinds share the plain form below, device and system reason.
            break;
    }
    return QStringLiteral("\n%1: %2").arg(failure.device, failure.reason);
}

std::unique_ptr<SerialLine> CreateSerialLine() {
#ifdef Q_OS_UNIX
    return std::make_unique<PosixSerialLine>();
#else
    return std::make_unique<QtSerialLine>();
#endif
}
