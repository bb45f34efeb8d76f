#pragma once

#include "edit/editor_state.h"

#include <QStringList>

#include <array>

// Control states and rules that the dialog cores share with the record
// editors' engine.

// A horizontal slider and the tooltip that names what its position stands for.
struct SliderState : ControlState {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    QString toolTip;

    bool sameAs(const SliderState &other) const {
        return sameLook(other) && minimum == other.minimum && maximum == other.maximum &&
               value == other.value && toolTip == other.toolTip;
    }
};

// A tab control: the tab on top, counted from 0.
struct TabState : ControlState {
    int current = 0;

    bool sameAs(const TabState &other) const { return sameLook(other) && current == other.current; }
};

// The items of a fixed list, each carrying its position as its code.
QList<ListItem> ListItems(const QStringList &texts);

// Selects the item of `code`. A stored code no item stands for (an image
// from another source) gets an item of its own, "?9", so that a store writes
// it back unchanged unless the user picks another item.
void SelectCode(ListState &list, int code);

// The refusal of an input for a control that takes none now.
Outcome Unavailable(bool hidden);

// Gives every control that differs from its state `before` the event's
// revision, so that a window redraws only what the event changed.
template <typename T>
void StampChange(T &after, const T &before, int revision) {
    if (!after.sameAs(before))
        after.revision = revision;
}

inline void StampChange(ControlState &after, const ControlState &before, int revision) {
    if (!after.sameLook(before))
        after.revision = revision;
}

template <typename T, std::size_t N>
void StampChange(std::array<T, N> &after, const std::array<T, N> &before, int revision) {
    for (std::size_t i = 0; i < N; ++i)
        StampChange(after[i], before[i], revision);
}

template <typename T>
void StampChange(QList<T> &after, const QList<T> &before, int revision) {
    for (qsizetype i = 0; i < after.size(); ++i)
        StampChange(after[i], before[i], revision);
}
