#pragma once

#include "image/clone_image.h"

#include <QList>
#include <QPair>
#include <QString>

// Every field the editor knows in an image, by name, with its value as text
// and the bits of the image it occupies: what the image compare lists.
// Names read "VHF Ch 12 Rx Frequency", "UHF PMS1L Tag", "VHF VFO Tx Power"
// (record fields by RecordFieldName), "Common APO", "UHF RF SQL" (settings
// by their dialog's labels), "DTMF CH-03", "Config VHF band-plan code",
// "Memory Divide VHF channels". Channels are there only when the image holds
// a valid memory divide. Tags show without their padding. Names, labels
// and the words of values are in the interface's language (English without
// a translator); the group stays in English.

struct CatalogueField {
    QString name;   // the group and the label: "VHF Ch 12 Rx Frequency"
    QString group;  // "VHF Ch 12", "UHF VFO", "Common", "VHF" (a band's setting), "DTMF"
    QString label;  // "Rx Frequency", "APO", "RF SQL", "CH-03"
    QString text;
    QList<QPair<int, quint8>> bits;  // (offset, mask) pairs
};

QList<CatalogueField> FieldCatalogue(const CloneImage &image);
