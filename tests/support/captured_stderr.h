#pragma once

#include <QString>

// Collects what the process writes to standard error while it lives.
class CapturedStderr {
public:
    CapturedStderr();
    ~CapturedStderr();
    CapturedStderr(const CapturedStderr &) = delete;
    CapturedStderr &operator=(const CapturedStderr &) = delete;

    // Everything written so far.
    QString text() const;

private:
    int m_saved = -1;
    int m_file = -1;
};
