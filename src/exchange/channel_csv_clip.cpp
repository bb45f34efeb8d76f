#include "exchange/channel_csv_clip.h"

#include "exchange/csv_text.h"
#include "image/memory_map.h"
#include "image/record_codec.h"

QString CopyChannelsCsv(const CloneImage &image, Band band, const QList<int> &channels) {
    // The export writes every Used and Masked channel; the others are left
    // out by making them Open in a scratch copy.
    CloneImage selected = image;
    for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
        if (!channels.contains(channel))
            SetChannelStatus(selected, ChannelRecord(selected, band, channel), ChannelStatus::Open);
    }
    return ExportChannelsCsv(selected, band);
}

ImportResult PasteChannelsCsv(const CloneImage &image, Band band, const QString &csv,
                              int firstChannel) {
    CsvText text = ReadCsv(csv);
    if (!text.error.isEmpty() || text.records.isEmpty())
        return ImportChannelsCsv(image, band, csv, firstChannel);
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
