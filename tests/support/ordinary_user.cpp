#include "ordinary_user.h"

#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
}

OrdinaryUser::OrdinaryUser() {
    if (geteuid() != 0) {
        m_ordinary = true;
        return;
    }
    // The saved ids stay root's, so the destructor can take them back.
    if (setresgid(kNobody, kNobody, 0) != 0)
        return;
    if (setresuid(kNobody, kNobody, 0) != 0) {
        (void)setresgid(0, 0, 0);
        return;
    }
    m_ordinary = m_switched = true;
}

OrdinaryUser::~OrdinaryUser() {
    if (m_switched) {
        (void)setresuid(0, 0, 0);
        (void)setresgid(0, 0, 0);
    }
}
