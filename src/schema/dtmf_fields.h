#pragma once

#include "image/clone_image.h"

#include <QList>
#include <QString>

// The DTMF memories, each declared once: its label, which the dialog shows
// and by which the image compare and qx2480-cli set name it, its place in
// show's list (its index), the dialog's controls and the codec's accessors.
// The DTMF delay and speed are Common settings and declared with them.
struct DtmfMemorySpec {
    int memory;     // 0..15: the codec's index, show's and the dialog's
    QString label;  // "CH-01" .. "CH-16"

    QString read(const CloneImage &image) const;
    // Hexadecimal digits; the memory ends at the first other character.
    void write(CloneImage &image, const QString &digits) const;
};

constexpr char kDtmfGroup[] = "DTMF";  // the compare's group
constexpr char kDtmfKey[] = "dtmf";    // show's key
constexpr char kDtmfBoxName[] = "txtDTMFMemory";
constexpr char kDtmfLabelName[] = "lblDTMFMemory";
constexpr int kDtmfDigits = 16;

// Memory 0 first.
const QList<DtmfMemorySpec> &DtmfMemories();

// "CH-01" for memory 0 up to "CH-16" for memory 15.
QString DtmfLabel(int memory);
