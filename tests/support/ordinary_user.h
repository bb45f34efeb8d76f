#pragma once

// Root passes every permission check, so a test of a refused permission runs
// its checks under this guard: as root it takes the user and group ids of
// "nobody" until it goes out of scope; as anyone else it changes nothing.
// Files the checks use must be open to others (a temporary folder is not).
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // False when root could not give up its rights; the test then skips.
    bool isOrdinary() const { return m_ordinary; }

private:
    bool m_ordinary = false;
    bool m_switched = false;
};
