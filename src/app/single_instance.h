#pragma once

#include <QLockFile>
#include <QString>

// Held for the whole run so that a second start of the editor by the same
// user can tell and end. The lock lives in the user's runtime folder; a lock
// left behind by an editor that crashed is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString &lockPath = DefaultLockPath());

    bool tryLock();

    static QString DefaultLockPath();

private:
    QLockFile m_lock;
};
