#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

// A record of every byte on the serial line, for diagnosing a cable: one
// line per burst with its time in milliseconds since the port opened, its
// direction (TX sent, RX received; the cable's echo shows as RX) and its
// bytes in hexadecimal. Lines go through the file's buffer and are
// written out in large pieces, so tracing never holds up a transfer.
class SerialTrace {
public:
    enum class Mode { Replace, Append };

    bool open(const QString &path, Mode mode);
    bool isOpen() const { return m_file.isOpen(); }
    void close();

    // A heading for one opening of the port; the clock starts here.
    void begin(const QString &device);
    void sent(const QByteArray &bytes) { record("TX", bytes); }
    void received(const QByteArray &bytes) { record("RX", bytes); }
    // Writes out what is buffered.
    void end();

private:
    void record(const char *direction, const QByteArray &bytes);

    QFile m_file;
    QElapsedTimer m_clock;
};
