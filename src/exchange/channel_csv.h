#pragma once

#include "exchange/channel_csv_format.h"
#include "exchange/csv_text.h"
#include "image/band.h"
#include "image/clone_image.h"

#include <QList>
#include <QString>
#include <QStringList>

// One band's channels as a list in the generic CSV format that the common
// channel-list tools read and write, keyed by the names of its header line.
// What that format cannot say about this radio goes into columns of our own
// after the standard ones, which other tools ignore:
//   Status          "Masked", or empty for a channel in use
//   TagDisplay      1 when the radio shows the tag (Name), 0 when not
//   PacketSpeed     "1200bps" or "9600bps"
//   Bell            1 for the tone mode BELL (its Tone column says TSQL)
//   TxStep          the transmit step in kHz, when it differs from TStep
//   RepeaterOffset  a split channel's repeater offset in MHz (its Offset
//                   column holds the transmit frequency, as the format does)
//   PowerLevel      "Low", "Mid2", "Mid1" or "High": the level the Power
//                   column's watts stand for, exactly
// and then a column for each further on/off field of a channel (CsvFlagFields).
// A row is written field by declared field, each into the column its
// declaration names.
QStringList ChannelCsvColumns();

// The band's Used and Masked channels, one row each, PMS channels after the
// regular ones; Power in the nominal watts of `watts`, Mode "NFM" for a band
// set to Tx Narrow, DtcsPolarity as the band's DCS Reverse runs it; cells
// separated by commas, or by tabs for a spreadsheet. The image must hold a
// valid memory divide.
QString ExportChannelsCsv(const CloneImage &image, Band band, const PowerWatts &watts = {},
                          QChar separator = QLatin1Char(','));

struct ImportRefusal {
    int line = 0;
    QString column;
    QString reason;

    // "line 7, Frequency: 500.000000 is outside the VHF band ..."
    QString text() const;
};

struct ImportResult {
    // Set when the text as a whole is no channel list; then nothing else is.
    QString error;
    // The image given, with every row that was taken stored as the channel
    // editor's OK stores it.
    CloneImage image;
    QList<int> channels;  // the channels stored, in the order of their rows
    QList<ImportRefusal> refusals;
    // For taken rows, each reading that changed or dropped what the row says
    // ("line 7, Power: 8.0W stored as MID2 (10W)") and each frequency or
    // offset the radio keeps otherwise than written ("line 7, Frequency:
    // 145.512300 stored as 145.5100"); one for a file counting from 0.
    QStringList notes;

    bool refused() const { return !error.isEmpty() || !refusals.isEmpty(); }
};

// Every row is entered into the band's channel editor as a user would fill
// in the window: each field goes through the editing engine, so the band
// limits, excluded ranges, step fitting and channel 1 rules hold, and a row
// that the window would refuse anywhere is refused whole. Rows without a
// Location take the channel after the previous row's, the first one
// `firstChannel`. The image must hold a valid memory divide.
ImportResult ImportChannelsCsv(const CloneImage &image, Band band, const QString &csv,
                               int firstChannel = 1, const PowerWatts &watts = {});
// The same for records already read; refusals and notes name their lines.
ImportResult ImportChannelRecords(const CloneImage &image, Band band, const CsvText &text,
                                  int firstChannel = 1, const PowerWatts &watts = {});
