#pragma once

#include "app/image_document.h"
#include "edit/editor_state.h"

#include <QList>
#include <QString>
#include <QTextStream>

// The pieces of qx2480-cli set that its targets share. Each target drives
// the core of its window with the events a user would send, and stores as
// OK stores: one edit of the document. A target returns the line that says
// why an assignment was refused, or an empty text when all were taken.

struct SetAssignment {
    QString name;
    QString value;
};

// "NAME: VALUE cannot be typed: ...", from the core's refusal.
QString SetRefusalLine(const SetAssignment &assignment, const Outcome &outcome);
// The item whose text is `text`, in any case; -1 when there is none.
int SetItemNamed(const ListState &list, const QString &text);
QString SetNotAnItem(const SetAssignment &assignment, const ListState &list);
// The item texts as help shows them: long lists as their first and last items.
QString SetItemTexts(const ListState &list);

QString SetCommonSettings(ImageDocument &document, const QList<SetAssignment> &assignments);
QString SetDtmfMemories(ImageDocument &document, const QList<SetAssignment> &assignments);
void PrintCommonSetHelp(QTextStream &out);
void PrintDtmfSetHelp(QTextStream &out);
