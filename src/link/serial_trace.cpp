#include "link/serial_trace.h"

#include <QDateTime>
#include <QFileInfo>

bool SerialTrace::open(const QString &path, Mode mode) {
    close();
    m_failure.clear();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
    m_file.setFileName(path);
    const QIODevice::OpenMode how =
        mode == Mode::Append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    return m_file.open(how | QIODevice::Text);
}

void SerialTrace::close() {
    if (!m_file.isOpen())
        return;
    end();
    m_file.close();
}

QString SerialTrace::failureText() const {
    if (m_failure.isEmpty())
        return QString();
    return QStringLiteral("Serial trace failed: ") + m_file.fileName() + QStringLiteral(": ") +
           m_failure;
}

void SerialTrace::begin(const QString &device) {
    if (!isOpen())
        return;
    m_clock.start();
    const QString heading =
        QStringLiteral("# %1 opened %2 at 9600 bit/s 8N2; time in ms, TX sent, RX received\n")
            .arg(device, QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    write(heading.toUtf8());
}

void SerialTrace::end() {
    if (isOpen() && m_failure.isEmpty() && !m_file.flush())
        failed();
}

void SerialTrace::record(const char *direction, const QByteArray &bytes) {
    if (!isOpen() || bytes.isEmpty())
        return;
    const double ms = double(m_clock.nsecsElapsed()) / 1e6;
    write(QByteArray::number(ms, 'f', 3).rightJustified(10) + ' ' + direction + ' ' +
          bytes.toHex(' ').toUpper() + '\n');
}

void SerialTrace::write(const QByteArray &text) {
    if (m_failure.isEmpty() && m_file.write(text) != text.size())
        failed();
}

// The first failure is the one told; what is still buffered is dropped, so
// closing the file does not try again. A short write gives no reason of its
// own: one more try gives the system's (a full disk, a file-size limit).
void SerialTrace::failed() {
    m_file.flush();
    m_failure = m_file.errorString();
    if (m_failure.isEmpty())
        m_failure = QStringLiteral("write failed");
    m_file.close();
}
