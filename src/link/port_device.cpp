/*
 * Maps port numbers to system names and back, and picks the device path to open.
 */
#include "link/port_device.h"

QString ComPortName(int portNumber) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    // ttyS names count from zero: port 1 is ttyS0.
    return QStringLiteral("ttyS%1").arg(portNumber - 1);
#endif
}

int ComPortNumber(const QString &name) {
    for (int number = 1; number <= 4; ++number) {
        if (name == ComPortName(number))
            return number;
    }
    return 0;
}

QString PortDeviceName(int portNumber, const QString &portName) {
    if (!portName.isEmpty())
        return portName;
#ifdef Q_OS_WIN
    return ComPortName(portNumber);
#else
    // Listed names lack the folder, so it is added here.
    return QStringLiteral("/dev/") + ComPortName(portNumber);
#endif
}
