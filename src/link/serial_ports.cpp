/*
 * Lists the system's serial ports and describes each one in text. ListSerialPorts copies what Qt
 * reports into SerialPortDetails; PortListingLines then joins the device, the adapter's
 * description and any advice for its chip. The USB ids link these steps: they are printed as text
 * and looked up in the table of known chips, and both need the vendor and the product id.
 */
#include "link/serial_ports.h"

#include <QSerialPortInfo>

namespace {
struct KnownChip {
    quint16 vendorId;
    quint16 productId;
    const char *advice;
};

// Where the adapters of clone cables commonly trip owners up.
const KnownChip kKnownChips[] = {
    {0x067B, 0x2303,
     "Prolific PL2303: current Windows drivers refuse the many copies of this chip (\"PL2303HXA "
     "phased out\", code 10); an older Prolific driver or an FTDI or CP210x cable helps."},
    {0x1A86, 0x7523,
     "WCH CH340: macOS before 10.14 and older Windows need WCH's driver; on Linux the braille "
     "service brltty may take the port away (remove brltty)."},
    {0x1A86, 0x5523,
     "WCH CH341: macOS before 10.14 and older Windows need WCH's driver; on Linux the braille "
     "service brltty may take the port away (remove brltty)."},
    {0x0403, 0x0000,
     "FTDI with product id 0000: a Windows driver erased the id of a copied chip; FTDI's "
     "FT_PROG can set 6001 again, or use another cable."},
};

// Pads to four digits, so 0x403 becomes "0403" and 0x1A86 becomes "1A86".
QString hex4(quint16 value) {
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}
}  // namespace

QList<SerialPortDetails> ListSerialPorts() {
    QList<SerialPortDetails> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        SerialPortDetails port{info.portName(),     info.systemLocation(), info.description(),
                               info.manufacturer(), info.serialNumber(),   std::nullopt,
                               std::nullopt};
        // An id stays unset unless the system reports one. Zero cannot stand for "none", since the
        // chip table holds a product id of 0x0000.
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
        ports.append(port);
    }
    return ports;
}

QString UsbIdText(const SerialPortDetails &port) {
    // Tests whether the ids are set, not their values: 0x0403 with product 0 still gives
    // "0403:0000".
    if (!port.vendorId || !port.productId)
        return QString();
    return hex4(*port.vendorId) + QLatin1Char(':') + hex4(*port.productId);
}

QString AdapterText(const SerialPortDetails &port) {
    QStringList parts;
    for (const QString &part : {port.description, port.manufacturer}) {
        // A maker's name identical to the description is shown once.
        if (!part.isEmpty() && !parts.contains(part))
            parts << part;
    }
    if (const QString id = UsbIdText(port); !id.isEmpty())
        parts << QStringLiteral("USB ") + id;
    if (!port.serialNumber.isEmpty())
        parts << QStringLiteral("serial number ") + port.serialNumber;
    return parts.join(QStringLiteral(", "));
}

QString AdapterAdvice(const SerialPortDetails &port) {
    if (!port.vendorId || !port.productId)
        return QString();
    for (const KnownChip &chip : kKnownChips) {
        // Both ids must match exactly; vendor 0x0403 with product 0x6001 gets no advice.
        if (chip.vendorId == *port.vendorId && chip.productId == *port.productId)
            return QString::fromUtf8(chip.advice);
    }
    return QString();
}

QStringList PortListingLines(const SerialPortDetails &port) {
    // The first line is never dropped: without a location it starts with the port name, and
    // without adapter details it holds just that.
    QString first = port.location.isEmpty() ? port.name : port.location;
    if (const QString adapter = AdapterText(port); !adapter.isEmpty())
        first += QStringLiteral("  ") + adapter;
    QStringList lines{first};
    if (const QString advice = AdapterAdvice(port); !advice.isEmpty())
        lines << QStringLiteral("  ") + advice;
    return lines;
}
