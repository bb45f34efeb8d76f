#include "exchange/channel_csv_clip.h"

#include "exchange/csv_text.h"
#include "image/memory_map.h"
#include "image/record_codec.h"

namespace {
bool namesFrequency(const QStringList &header) {
    for (const QString &column : header) {
        if (column.trimmed().compare(QLatin1String("Frequency"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
}  // namespace

QString CopyChannelsCsv(const CloneImage &image, Band band, const QList<int> &channels,
                        QChar separator) {
    // The export writes every Used and Masked channel; the others are left
    // out by making them Open in a scratch copy.
    CloneImage selected = image;
    for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
        if (!channels.contains(channel))
            SetChannelStatus(selected, ChannelRecord(selected, band, channel), ChannelStatus::Open);
    }
    return ExportChannelsCsv(selected, band, PowerWatts(), separator);
}

ImportResult PasteChannelsCsv(const CloneImage &image, Band band, const QString &csv,
                              int firstChannel) {
    const QChar separator =
        csv.section(QLatin1Char('\n'), 0, 0).contains(kCsvTab) ? kCsvTab : kCsvComma;
    CsvText text = ReadCsv(csv, separator);
    if (!text.error.isEmpty() || text.records.isEmpty())
        return ImportChannelsCsv(image, band, csv, firstChannel);
    if (!namesFrequency(text.records.first().fields))
        text.records.prepend(CsvRecord{0, ChannelCsvColumns()});
    const QStringList header = text.records.first().fields;
    int location = -1;
    for (int i = 0; i < header.size(); ++i) {
        if (header[i].trimmed().compare(QLatin1String("Location"), Qt::CaseInsensitive) == 0)
            location = i;
    }
    QString placed;
    for (CsvRecord &record : text.records) {
        if (location >= 0 && location < record.fields.size() && &record != &text.records.first())
            record.fields[location].clear();
        placed += CsvLine(record.fields) + QLatin1Char('\n');
    }
    return ImportChannelsCsv(image, band, placed, firstChannel);
}
