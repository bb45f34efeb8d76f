#pragma once

#include "image/clone_image.h"

#include <QProcess>
#include <QStringList>

// The simulated radio `qx2480-sim` on a pseudo-terminal of its own.
class SimulatedRadio {
public:
    explicit SimulatedRadio(const QString &program) : m_program(program) {}
    ~SimulatedRadio();

    // Starts it and returns the device to open, or an empty text. Unpaced
    // unless a line speed is given.
    QString start(const QStringList &arguments, int baud = 0);
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    // Its exit code once it ended (within a few seconds), else -1.
    int finish();
    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QString m_program;
    QProcess m_process;
};

// An image with a different value in every byte of a block, so a shifted or
// misplaced block cannot pass for the right one; its memory divide words
// describe a valid split (which one depends on `seed`).
CloneImage PatternImage(int seed);
