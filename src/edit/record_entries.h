#pragma once

#include "edit/editor_engine.h"
#include "schema/record_fields.h"

#include <QList>
#include <QString>
#include <QStringList>

// Named entries of a VFO, Home or channel record, made in its editing engine
// as a user makes them in the editor window: a text is typed key by key into
// its box and the box is left, a list item is picked by its text (in any
// case), a box is ticked or cleared, a status button is clicked. Both
// qx2480-cli set and the channel import enter records this way, so both keep
// every rule the window keeps.

struct FieldEntry {
    QString name;  // "rx", "offset-mode", "tag" ..., in any case
    QString value;
};

// The fields entered by name, in the order a command's help names them.
QList<const RecordFieldSpec *> EnteredFields();

struct EntryResult {
    int refused = -1;  // the first refused entry; -1 when every entry was taken
    QString reason;    // why, in plain words, without the entry's name
    // What the entries changed on their own, one "name: before -> after"
    // each: a step fitted, a repeater shift, AM switched on, a value rounded.
    QStringList changes;

    bool ok() const { return refused < 0; }
    // "rx: 500.0 is outside the VHF band ...".
    QString line(const QList<FieldEntry> &entries) const;
};

// Makes the entries in order and stops at the first the window would refuse.
// `helpNote` says where the user finds the names and items ("see set
// --help"): it follows an unknown name and stands for the items of a list too
// long to name; without it such lists name their first and last items.
EntryResult EnterRecordFields(EditorEngine &engine, const QList<FieldEntry> &entries,
                              const QString &helpNote = QString());

// Plain words for refusals, shared with the dialog cores' entries.
// "VALUE cannot be typed: ...", "VALUE is too long: ...", or the entry check's reason.
QString EntryRefusalReason(const FieldEntry &entry, const Outcome &outcome);
// The item whose text is `text`, in any case; -1 when there is none.
int ItemNamed(const ListState &list, const QString &text);
// The item texts as help shows them: long lists as their first and last items.
QString ItemTexts(const ListState &list);
QString NotAnItemReason(const FieldEntry &entry, const ListState &list,
                        const QString &helpNote = QString());
