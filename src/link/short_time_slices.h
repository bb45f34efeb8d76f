#pragma once

#include <QtGlobal>

// While a transfer runs the editor must answer each block within the time
// of a byte or two. On a busy computer the scheduler lets a waking thread
// run at once only when it asks for short time slices; this asks for them
// for the calling thread and gives them back. Linux 6.12 and later honour
// the request, earlier kernels and other systems ignore it.
class ShortTimeSlices {
public:
    ShortTimeSlices() = default;
    ~ShortTimeSlices() { release(); }
    ShortTimeSlices(const ShortTimeSlices &) = delete;
    ShortTimeSlices &operator=(const ShortTimeSlices &) = delete;

    void request();
    void release();

private:
    bool m_held = false;
    quint64 m_previousSlice = 0;  // ns
};
