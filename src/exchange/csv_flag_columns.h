#pragma once

#include "schema/record_fields.h"

#include <QList>

// On/off fields of a channel that no column of the generic format and none
// of our own columns speaks of: each gets a column after all of those,
// named as its declaration names it, "1" or "0". A row that leaves the cell
// empty leaves the channel's box as it is.
QList<const RecordFieldSpec *> CsvFlagFields();
