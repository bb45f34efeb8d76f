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

    // Opens a regular file, or creates one; anything else at the path is
    // refused (a FIFO would hold the transfer up before the radio is asked
    // for anything, a device keeps nothing).
    bool open(const QString &path, Mode mode);
    bool isOpen() const { return m_file.isOpen(); }
    // Writes out what is buffered and closes the file.
    void close();
    // "Serial trace failed: PATH: REASON" once some of the trace could not
    // be written (a full disk), else empty. Tracing stops at that failure;
    // the transfer goes on, for the image is what matters.
    QString failureText() const;

    // A heading for one opening of the port; the clock starts here.
    void begin(const QString &device);
    void sent(const QByteArray &bytes) { record("TX", bytes); }
    void received(const QByteArray &bytes) { record("RX", bytes); }
    // Writes out what is buffered.
    void end();

private:
    void record(const char *direction, const QByteArray &bytes);
    void write(const QByteArray &text);
    void failed();

    QFile m_file;
    QElapsedTimer m_clock;
    QString m_failure;
};
