#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// Why a serial port could not be opened, with what the user needs to act.
struct OpenFailure {
    enum class Kind { None, AlreadyOpen, NoDevice, InUse, Permission, Other };
    Kind kind = Kind::None;
    QString device;
    QString reason;       // the system's own words
    qint64 ownerPid = 0;  // InUse: the process that holds the port, where known
    QString ownerName;    // its program name, where the system tells
    QString group;        // Permission: the group whose members may use the device
};

// The second line of "Communication Port Error": the device, what went
// wrong and, for a refused permission, how to get access.
QString DescribeOpenFailure(const OpenFailure &failure);

// One serial line to the clone cable, owned by the editor for one transfer:
// opened exclusively at 9600 bit/s, 8 data bits, no parity, 2 stop bits,
// no flow control, with DTR and RTS asserted (common clone cables draw
// their power from them). Bytes only; no waiting of its own.
class SerialLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool open(const QString &device) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // All of `bytes` handed to the driver, or false.
    virtual bool write(const QByteArray &bytes) = 0;
    // Everything the driver holds now, without blocking. A hang-up or a
    // port error makes failed() true.
    virtual QByteArray readAvailable() = 0;
    // Drops what the driver holds in both directions.
    virtual void discardBuffers() = 0;
    // Asks the driver to signal readyRead only once `count` bytes wait, so
    // a block that arrives byte by byte wakes the editor once. A hint: a
    // line without the facility signals for every arrival.
    virtual void notifyAfter(int count) = 0;
    virtual bool failed() const = 0;

    const OpenFailure &openFailure() const { return m_openFailure; }

signals:
    // Data waits, or the line failed.
    void readyRead();

protected:
    OpenFailure m_openFailure;
};

// The platform's line: the editor's own terminal handling on Linux and
// macOS, Qt's serial port on Windows.
std::unique_ptr<SerialLine> CreateSerialLine();
