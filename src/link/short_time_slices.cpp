#include "link/short_time_slices.h"

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#if defined(Q_OS_LINUX) && defined(SYS_sched_setattr) && defined(SYS_sched_getattr)
namespace {
constexpr quint64 kSliceNs = 100000;  // the shortest the kernel grants

// The kernel's struct sched_attr in its first version; glibc has no wrapper.
struct SchedAttr {
    quint32 size = sizeof(SchedAttr);
    quint32 policy = 0;
    quint64 flags = 0;
    qint32 nice = 0;
    quint32 priority = 0;
    quint64 runtime = 0;  // for the normal policy: the time slice
    quint64 deadline = 0;
    quint64 period = 0;
};

bool currentAttributes(SchedAttr &attr) {
    return syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) == 0 && attr.policy == SCHED_OTHER;
}

void setSlice(SchedAttr attr, quint64 slice) {
    attr.size = sizeof attr;
    attr.flags = 0;
    attr.runtime = slice;
    syscall(SYS_sched_setattr, 0, &attr, 0);
}
}  // namespace

void ShortTimeSlices::request() {
    SchedAttr attr;
    if (m_held || !currentAttributes(attr))
        return;
    m_previousSlice = attr.runtime;
    setSlice(attr, kSliceNs);
    m_held = true;
}

void ShortTimeSlices::release() {
    SchedAttr attr;
    if (m_held && currentAttributes(attr))
        setSlice(attr, m_previousSlice);
    m_held = false;
}
#else
void ShortTimeSlices::request() {}
void ShortTimeSlices::release() {}
#endif
