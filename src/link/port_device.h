#pragma once

#include <QString>

// The device behind the chosen port: a device chosen by name is used as it
// is; COM1..COM4 are the first four serial ports of the system.
QString PortDeviceName(int portNumber, const QString &portName);
