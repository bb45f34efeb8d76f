/*
 * Points the standard error descriptor at an unnamed temporary file while the object lives, so
 * writes that go straight to the descriptor are caught as well, and reads that file back on
 * demand.
 */
#include "captured_stderr.h"

#include <QByteArray>

#include <cstdio>

#include <unistd.h>

CapturedStderr::CapturedStderr() {
    std::fflush(stderr);
    FILE *file = std::tmpfile();
    m_file = dup(fileno(file));
    std::fclose(file);  // the duplicate keeps the unnamed file alive
    m_saved = dup(STDERR_FILENO);
    dup2(m_file, STDERR_FILENO);
}

CapturedStderr::~CapturedStderr() {
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    close(m_file);
}

QString CapturedStderr::text() const {
    std::fflush(stderr);
    QByteArray data;
    char buffer[4096];
    ssize_t count;
    // Reading at explicit offsets leaves the file position shared with standard error alone, so
    // later writes still append and text() can be called again.
    for (off_t at = 0; (count = pread(m_file, buffer, sizeof buffer, at)) > 0; at += count)
        data.append(buffer, count);
    return QString::fromLocal8Bit(data);
}
