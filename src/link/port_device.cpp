#include "link/port_device.h"

QString PortDeviceName(int portNumber, const QString &portName) {
    if (!portName.isEmpty())
        return portName;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
}
