#pragma once

#include "edit/controls.h"
#include "edit/editor_state.h"

#include <functional>
#include <tuple>
#include <utility>

// What every form core shares (the record editors' engine, Common, DTMF and
// Memory Divide): each event runs on a snapshot of the controls, and those
// the event changed get the event's revision, so that a window redraws only
// what the event changed.
//
// `Core` derives from FormCore<Core> and lists its controls in a private
// `controls()` returning std::tie of them, with `friend class FormCore<Core>`.
template <typename Core>
class FormCore {
public:
    // Counts events; a control's revision is the count when it last changed.
    int revision() const { return m_revision; }

protected:
    // Runs one event and stamps the controls it changed with a new revision.
    Outcome event(const std::function<Outcome()> &body) {
        const auto before = snapshot(controls());
        const Outcome outcome = body();
        ++m_revision;
        stamp(controls(), before, std::make_index_sequence<std::tuple_size_v<decltype(before)>>());
        return outcome;
    }

private:
    auto controls() { return static_cast<Core *>(this)->controls(); }

    template <typename... T>
    static std::tuple<T...> snapshot(const std::tuple<T &...> &controls) {
        return controls;
    }

    template <typename After, typename Before, std::size_t... I>
    void stamp(After after, const Before &before, std::index_sequence<I...>) {
        (StampChange(std::get<I>(after), std::get<I>(before), m_revision), ...);
    }

    int m_revision = 0;
};
