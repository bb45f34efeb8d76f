/*
 * Runs the simulator as a child process whose first output line is the device to open, and makes
 * test images with a predictable byte pattern.
 */
#include "simulated_radio.h"

SimulatedRadio::~SimulatedRadio() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString SimulatedRadio::start(const QStringList &arguments, int baud) {
    m_process.start(m_program, arguments + QStringList{"--baud", QString::number(baud)});
    if (!m_process.waitForStarted() || !m_process.waitForReadyRead(5000))
        return QString();
    return QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

int SimulatedRadio::finish() {
    // The wait also returns false if the process had ended before the call, so the state tells
    // that from a timeout.
    if (!m_process.waitForFinished(5000) && m_process.state() != QProcess::NotRunning)
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

CloneImage PatternImage(int seed) {
    CloneImage image;
    // The cast keeps the low eight bits. As 7 is odd, each aligned run of 256 bytes holds every
    // value once, and the next run is shifted by one: with seed 0, offset 0 gives 0 and offset 256
    // gives 1793, stored as 1.
    for (int offset = 0; offset < CloneImage::kSize; ++offset)
        image.setByte(offset, quint8(offset * 7 + offset / 256 + seed));
    // For a seed of 0 or more this lies from 100 to 139; seed 45 gives 105.
    const int vhf = 100 + seed % 40;
    SetMemoryDivide(image, vhf, MemoryMap::kRegularChannels - vhf);
    return image;
}
