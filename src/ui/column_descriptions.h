#pragma once

#include <QString>

// What a channel list's column holds, in a few words of the interface
// language, for a screen reader to add to the column's short title. `title`
// is the column's English title ("Ch" for the labels); an unknown title has
// none.
QString ColumnDescription(const QString &title);
