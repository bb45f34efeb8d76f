/*
 * Loads the DTMF memories of an image into text boxes, takes input for the one focused box and
 * writes the texts back. m_focus holds that box's index or nothing: focusIn() sets it, and typing,
 * selecting and editing are refused for another box. enter() chains these events for a whole text.
 */
#include "edit/dtmf_core.h"

#include "edit/key_filters.h"
#include "edit/text_entry.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};

const KeyRule kDtmfKeys{DtmfKeyFilter, true};

// Guards the array access in the event methods, since indexing m_boxes checks nothing itself.
bool isMemory(int memory) {
    return memory >= 0 && memory < kDtmfMemories;
}

Outcome noSuchBox() {
    return Outcome{Outcome::Refusal::Unavailable, Texts::tr("the dialog has no such field"), false};
}
}  // namespace

DtmfCore::DtmfCore(const CloneImage &image) {
    for (const DtmfMemorySpec &memory : DtmfMemories()) {
        m_boxes[memory.memory].maxLength = kDtmfDigits;
        ShowText(m_boxes[memory.memory], memory.read(image));
    }
}

Outcome DtmfCore::focused(int memory) const {
    // The index is tested first, so 16 is refused as a missing field and not as a box without
    // focus. An empty m_focus equals no index, so it ends in NotFocused().
    if (!isMemory(memory))
        return noSuchBox();
    return m_focus == memory ? Outcome{} : NotFocused();
}

Outcome DtmfCore::focusIn(int memory) {
    return event([this, memory] {
        if (!isMemory(memory))
            return noSuchBox();
        if (m_focus == memory)
            return Outcome{};
        // Must run before m_focus changes, because leaveFocus() finds the box to settle through
        // it.
        leaveFocus();
        m_focus = memory;
        SelectOnFocus(m_boxes[memory]);
        return Outcome{};
    });
}

Outcome DtmfCore::typeKey(int memory, QChar key) {
    return event([this, memory, key] {
        const Outcome outcome = focused(memory);
        return outcome.refused() ? outcome : TypeKey(m_boxes[memory], key, kDtmfKeys);
    });
}

Outcome DtmfCore::selectText(int memory, int start, int length) {
    return event([this, memory, start, length] {
        const Outcome outcome = focused(memory);
        if (!outcome.refused())
            SelectText(m_boxes[memory], start, length);
        return outcome;
    });
}

Outcome DtmfCore::editText(int memory, const QString &text) {
    return event([this, memory, &text] {
        const Outcome outcome = focused(memory);
        return outcome.refused() ? outcome : TakeText(m_boxes[memory], text, kDtmfKeys);
    });
}

void DtmfCore::leaveFocus() {
    // No box may be focused here, as on a first focusIn(), and then there is no index to follow.
    if (m_focus)
        ShowText(m_boxes[*m_focus], m_boxes[*m_focus].text);
    m_focus.reset();
}

Outcome DtmfCore::focusOut() {
    return event([this] {
        leaveFocus();
        return Outcome{};
    });
}

Outcome DtmfCore::enter(int memory, const QString &typed) {
    Outcome outcome = focusIn(memory);
    if (outcome.refused())
        return outcome;
    for (QChar key : EntryKeys(typed)) {
        outcome = typeKey(memory, key);
        if (outcome.refused())
            return outcome;
    }
    return focusOut();
}

void DtmfCore::store(CloneImage &image) const {
    for (const DtmfMemorySpec &memory : DtmfMemories())
        memory.write(image, m_boxes[memory.memory].text);
}

QString DtmfCore::storeLabel() const {
    return Texts::tr("Edit DTMF");
}
