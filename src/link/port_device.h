#pragma once

#include <QString>

// COM1..COM4 are the first four serial ports of the system, by the name the
// system lists them under ("ttyS0", or "COM1" on Windows).
QString ComPortName(int portNumber);
// The number 1..4 of the COM port that `name` is, or 0.
int ComPortNumber(const QString &name);

// The device behind the chosen port: a device chosen by name is used as it
// is; COM1..COM4 open the system's first four serial ports.
QString PortDeviceName(int portNumber, const QString &portName);
