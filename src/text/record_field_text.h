#pragma once

#include "schema/record_fields.h"

#include <QString>
#include <QVariant>

// A record field's value in words, as the image compare lists it: "145.500",
// "Minus", "ON", a tag without the spaces that pad it. A code with no words
// reads "?" and the number, so an image from elsewhere still shows what it
// holds. Words show in the interface's language.
QString RecordFieldText(const RecordFieldSpec &field, const QVariant &value);
