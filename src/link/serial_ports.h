#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One serial port the system reports, with its USB adapter as far as the
// system tells (a built-in port has no USB ids).
struct SerialPortDetails {
    QString name;      // as the port is opened: "ttyUSB0", "COM7"
    QString location;  // the device: "/dev/ttyUSB0", "\\.\COM7"
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
};

// The ports the system reports now.
QList<SerialPortDetails> ListSerialPorts();

// "067B:2303", or empty without USB ids.
QString UsbIdText(const SerialPortDetails &port);
// The adapter in one line: its product, maker, USB id and serial number, as
// far as they are known ("USB-Serial Controller, Prolific Technology Inc.,
// USB 067B:2303, serial number A1B2"); empty when nothing is.
QString AdapterText(const SerialPortDetails &port);
// One line of advice for an adapter chip on which owners commonly trip, by
// its USB ids; empty for the others.
QString AdapterAdvice(const SerialPortDetails &port);
// The port as qx2480-cli ports lists it: its device and adapter on one
// line, the advice, if any, indented on the next.
QStringList PortListingLines(const SerialPortDetails &port);
