#pragma once

#include "link/serial_line.h"

#include <QSerialPort>

// The line on Windows, through Qt's serial port and its public interface
// only. Built everywhere, so that it is compiled and tested on every system.
class QtSerialLine : public SerialLine {
    Q_OBJECT
public:
    QtSerialLine();

    bool open(const QString &device) override;
    void close() override;
    bool isOpen() const override { return m_serial.isOpen(); }
    bool write(const QByteArray &bytes) override;
    QByteArray readAvailable() override;
    void discardBuffers() override;
    void notifyAfter(int) override {}
    bool failed() const override { return m_failed; }

private:
    QSerialPort m_serial;
    bool m_failed = false;
};
