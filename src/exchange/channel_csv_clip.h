#pragma once

#include "exchange/channel_csv.h"

// The channel lists' clipboard in text form: copied rows as generic channel
// CSV for a spreadsheet or a text editor, and CSV text from anywhere pasted
// at the selected row.

// The band's selected Used and Masked channels, with their locations.
QString CopyChannelsCsv(const CloneImage &image, Band band, const QList<int> &channels);
// Imports the rows onto consecutive channels from `firstChannel`, whatever
// locations the text gives: a paste lands where the user points.
ImportResult PasteChannelsCsv(const CloneImage &image, Band band, const QString &csv,
                              int firstChannel);
