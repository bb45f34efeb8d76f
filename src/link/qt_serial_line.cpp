/*
 * Runs a serial port through QSerialPort at fixed settings and folds its asynchronous errors into
 * one sticky flag. An error on the open port sets m_failed and emits readyRead, so whoever waits
 * for data wakes and can ask failed(). From then on write and readAvailable refuse, until a later
 * open succeeds and clears the flag.
 */
#include "link/qt_serial_line.h"

#include <QSignalBlocker>

namespace {
// A timeout is no failure: waitForReadyRead(0) in readAvailable reports one whenever nothing has
// arrived. NoError comes through the same signal when clearError runs.
bool isFailure(QSerialPort::SerialPortError error) {
    return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

// Windows refuses a port that another program holds as "access denied".
OpenFailure::Kind kindOf(QSerialPort::SerialPortError error) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return OpenFailure::Kind::NoDevice;
        case QSerialPort::PermissionError:
            return OpenFailure::Kind::InUse;
        default:
            return OpenFailure::Kind::Other;
    }
}
}  // namespace

QtSerialLine::QtSerialLine() {
    connect(&m_serial, &QSerialPort::readyRead, this, &SerialLine::readyRead);
    connect(&m_serial, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) {
                // An error raised while opening finds the port not yet open; open() reports that
                // one through m_openFailure instead.
                if (isFailure(error) && m_serial.isOpen()) {
                    m_failed = true;
                    emit readyRead();
                }
            });
}

bool QtSerialLine::open(const QString &device) {
    m_openFailure = OpenFailure{};
    m_openFailure.device = device;
    if (m_serial.isOpen()) {
        m_openFailure.kind = OpenFailure::Kind::AlreadyOpen;
        return false;
    }
    m_serial.setPortName(device);
    m_serial.setBaudRate(QSerialPort::Baud9600);
    m_serial.setDataBits(QSerialPort::Data8);
    m_serial.setParity(QSerialPort::NoParity);
    m_serial.setStopBits(QSerialPort::TwoStop);
    m_serial.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_serial.open(QIODevice::ReadWrite)) {
        m_openFailure.kind = kindOf(m_serial.error());
        m_openFailure.reason = m_serial.errorString();
        m_serial.clearError();
        return false;
    }
    // Adapters without modem lines report an error here; harmless.
    m_serial.setDataTerminalReady(true);
    m_serial.setRequestToSend(true);
    m_serial.clearError();
    // Must follow the modem line calls: the port is open by then, so an error from them has
    // already set the flag.
    m_failed = false;
    return true;
}

void QtSerialLine::close() {
    if (m_serial.isOpen())
        m_serial.close();
    m_serial.clearError();
}

bool QtSerialLine::write(const QByteArray &bytes) {
    if (!m_serial.isOpen() || m_failed || m_serial.write(bytes) != bytes.size())
        return false;
    // Flushing can raise an error, which the handler records before this returns; hence the second
    // look at m_failed.
    m_serial.flush();
    return !m_failed;
}

QByteArray QtSerialLine::readAvailable() {
    if (!m_serial.isOpen() || m_failed)
        return QByteArray();
    {
        // Fetches what the driver holds without waiting; the reader is
        // already here, so no readyRead is needed for it.
        const QSignalBlocker quiet(this);
        // Only this object's signals are blocked, not those of m_serial, so an error here still
        // sets m_failed.
        m_serial.waitForReadyRead(0);
    }
    return m_serial.readAll();
}

void QtSerialLine::discardBuffers() {
    if (m_serial.isOpen())
        m_serial.clear(QSerialPort::AllDirections);
}
