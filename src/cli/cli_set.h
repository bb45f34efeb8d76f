#pragma once

#include "app/image_document_core.h"
#include "edit/record_entries.h"

#include <QList>
#include <QString>
#include <QTextStream>

// The pieces of qx2480-cli set that its targets share. Each target drives
// the core of its window with the events a user would send, and stores as
// OK stores: one edit of the document. A target returns the line that says
// why an assignment was refused, or an empty text when all were taken.

using SetAssignment = FieldEntry;

// "NAME: VALUE cannot be typed: ...", from the core's refusal.
QString SetRefusalLine(const SetAssignment &assignment, const Outcome &outcome);
// Lists too long to name in a line send the user to set --help.
QString SetNotAnItem(const SetAssignment &assignment, const ListState &list);
extern const QString kSeeSetHelp;

QString SetCommonSettings(ImageDocumentCore &document, const QList<SetAssignment> &assignments);
QString SetDtmfMemories(ImageDocumentCore &document, const QList<SetAssignment> &assignments);
void PrintCommonSetHelp(QTextStream &out);
void PrintDtmfSetHelp(QTextStream &out);
