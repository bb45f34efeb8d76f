#pragma once

#include "exchange/channel_csv.h"

// The channel lists' clipboard in text form: copied rows as generic channel
// CSV for a text editor and as tab-separated cells for a spreadsheet, and
// either pasted at the selected row.

// The band's selected Used and Masked channels, with their locations and a
// header line; cells separated by `separator` (kCsvComma or kCsvTab).
QString CopyChannelsCsv(const CloneImage &image, Band band, const QList<int> &channels,
                        QChar separator = QLatin1Char(','));
// Imports the rows onto consecutive channels from `firstChannel`, whatever
// locations the text gives: a paste lands where the user points. Text whose
// first line holds a tab is spreadsheet cells; without a header line naming
// a Frequency column, the cells stand in the column order of the export.
ImportResult PasteChannelsCsv(const CloneImage &image, Band band, const QString &csv,
                              int firstChannel);
