/*
 * Picks the check-box fields that get a CSV column of their own, by walking all check boxes and
 * dropping those whose name the fixed column list already holds.
 */
#include "exchange/csv_flag_columns.h"

#include "edit/editor_state.h"
#include "exchange/channel_csv_format.h"

#include <algorithm>

namespace {
bool hasColumnOfItsOwn(const char *column) {
    // A null name means no column.
    return column &&
           std::none_of(std::begin(kCsvColumns), std::end(kCsvColumns),
                        [column](const char *named) { return qstrcmp(named, column) == 0; });
}
}  // namespace

QList<const RecordFieldSpec *> CsvFlagFields() {
    QList<const RecordFieldSpec *> flags;
    for (CheckBox box : kAllCheckBoxes) {
        const RecordFieldSpec &field = CheckBoxField(box);
        if (hasColumnOfItsOwn(field.csv))
            flags << &field;
    }
    return flags;
}
