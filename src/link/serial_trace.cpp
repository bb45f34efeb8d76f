#include "link/serial_trace.h"

#include <QDateTime>

bool SerialTrace::open(const QString &path, Mode mode) {
    close();
    m_file.setFileName(path);
    const QIODevice::OpenMode how =
        mode == Mode::Append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    return m_file.open(how | QIODevice::Text);
}

void SerialTrace::close() {
    if (m_file.isOpen())
        m_file.close();
}

void SerialTrace::begin(const QString &device) {
    if (!isOpen())
        return;
    m_clock.start();
    const QString heading =
        QStringLiteral("# %1 opened %2 at 9600 bit/s 8N2; time in ms, TX sent, RX received\n")
            .arg(device, QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    m_file.write(heading.toUtf8());
}

void SerialTrace::end() {
    if (isOpen())
        m_file.flush();
}

void SerialTrace::record(const char *direction, const QByteArray &bytes) {
    if (!isOpen() || bytes.isEmpty())
        return;
    const double ms = double(m_clock.nsecsElapsed()) / 1e6;
    m_file.write(QByteArray::number(ms, 'f', 3).rightJustified(10) + ' ' + direction + ' ' +
                 bytes.toHex(' ').toUpper() + '\n');
}
