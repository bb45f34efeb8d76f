#pragma once

#include <QString>

// The lock-file convention that serial programs on Unix honour (minicom, cu,
// Qt's serial port): a file "LCK..ttyUSB0" in the system's lock folder that
// holds the owner's process id as ten ASCII digits and a newline. A lock
// whose process no longer runs is stale and taken over.
class PortLock {
public:
    PortLock() = default;
    ~PortLock() { release(); }
    PortLock(const PortLock &) = delete;
    PortLock &operator=(const PortLock &) = delete;

    // False when a running process holds the port; ownerPid() names it.
    // Without a usable lock folder there is nothing to honour: true.
    bool acquire(const QString &devicePath);
    void release();
    qint64 ownerPid() const { return m_ownerPid; }

    // "LCK..ttyUSB0" for /dev/ttyUSB0, "LCK..pts_3" for /dev/pts/3.
    static QString fileNameFor(const QString &devicePath);
    // The folder where that file is looked for and made.
    static QString folderFor(const QString &fileName);

private:
    QString m_path;
    qint64 m_ownerPid = 0;
};

// The program name of a running process, where the system tells it.
QString ProcessName(qint64 pid);
