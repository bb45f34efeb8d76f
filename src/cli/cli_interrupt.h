#pragma once

#include <memory>

class CommLink;

// While it lives, Ctrl+C cancels the transfer on `link` the way the dialog's
// Cancel button does, so the port is closed and no half image is written.
class CancelOnInterrupt {
public:
    explicit CancelOnInterrupt(CommLink &link);
    ~CancelOnInterrupt();
    CancelOnInterrupt(const CancelOnInterrupt &) = delete;
    CancelOnInterrupt &operator=(const CancelOnInterrupt &) = delete;

private:
    struct Hook;
    std::unique_ptr<Hook> m_hook;
};
