#include "exchange/channel_csv_clip.h"

#include "exchange/csv_text.h"
#include "image/memory_map.h"
#include "image/record_codec.h"

namespace {
// The column a header names, in any case; -1 when it names none.
int columnOf(const QStringList &header, const char *name) {
    for (int i = 0; i < header.size(); ++i) {
        if (header[i].trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
}  // namespace

QString CopyChannelsCsv(const CloneImage &image, Band band, const QList<int> &channels,
                        QChar separator) {
    // The export writes every Used and Masked channel; the others are left
    // out by making them Open in a scratch copy.
    CloneImage selected = image;
    for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
        if (!channels.contains(channel))
            SetChannelStatus(selected, ChannelRecord(selected, band, channel),
                             ChannelStatusCode::Open);
    }
    return ExportChannelsCsv(selected, band, PowerWatts(), separator);
}

ImportResult PasteChannelsCsv(const CloneImage &image, Band band, const QString &csv,
                              int firstChannel) {
    const QChar separator =
        csv.section(QLatin1Char('\n'), 0, 0).contains(kCsvTab) ? kCsvTab : kCsvComma;
    CsvText text = ReadCsv(csv, separator);
    if (!text.error.isEmpty() || text.records.isEmpty())
        return ImportChannelRecords(image, band, text, firstChannel);
    // Cells without a header stand in the export's order; the header put
    // in front of them has no line of the text.
    if (columnOf(text.records.first().fields, "Frequency") < 0)
        text.records.prepend(CsvRecord{0, ChannelCsvColumns()});
    const int location = columnOf(text.records.first().fields, "Location");
    for (int i = 1; i < text.records.size(); ++i) {
        QStringList &fields = text.records[i].fields;
        if (location >= 0 && location < fields.size())
            fields[location].clear();
    }
    return ImportChannelRecords(image, band, text, firstChannel);
}
