/*
 * Stores the rows of a channel CSV in a copy of a clone image and reports what was stored, altered
 * or refused. The header maps column names to cell positions, then one pass over all rows settles
 * whether the file counts from 0, and only then are rows stored one by one. Each row gets a
 * channel, a RowPlan reads its cells, and a ChannelDraft takes the values before they are written.
 * A refused row is reported and the next one goes on, so one result can hold both stored channels
 * and refusals.
 */
#include "exchange/channel_csv.h"
#include "exchange/channel_row_plan.h"
#include "image/record_codec.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <optional>

// Rows become channels: where each goes, then what it holds (RowPlan).

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChannelCsv)
};

// Serves a single run: the column map, the next channel, the lines already taken and the result
// build up from row to row, and nothing resets them.
class Importer {
public:
    Importer(const CloneImage &image, Band band, int firstChannel, const PowerWatts &watts)
        : m_band(band), m_next(firstChannel), m_watts(watts) {
        // The working copy. Later rows are planned against it with the earlier rows already
        // stored, while the caller's image stays as it was.
        m_result.image = image;
        m_last = LastChannel(image, band);
    }

    ImportResult run(const CsvText &text) {
        m_result.error = text.error;
        if (!m_result.error.isEmpty())
            return m_result;
        // The empty test must come first, since first() needs a record. Both early returns hand
        // back the image unchanged.
        if (text.records.isEmpty() || !readHeader(text.records.first())) {
            m_result.error = Texts::tr(
                "the first line names no Frequency column: this is no channel list in the "
                "generic CSV format");
            return m_result;
        }
        const QList<CsvRecord> rows = text.records.mid(1);
        // Has to run before any row is imported, because it sets the shift added to every numeric
        // Location.
        countFromZero(rows);
        for (const CsvRecord &record : rows)
            importRow(CsvRow(m_columns, record));
        return m_result;
    }

private:
    bool readHeader(const CsvRecord &header) {
        // Names match in any case and without outer spaces. Of two columns with the same name the
        // later one counts, as insert replaces.
        for (int i = 0; i < header.fields.size(); ++i)
            m_columns.insert(header.fields[i].trimmed().toLower(), i);
        return m_columns.contains(QStringLiteral("frequency"));
    }

    // A file whose smallest Location is 0 counts its channels from 0.
    void countFromZero(const QList<CsvRecord> &rows) {
        const CsvRecord *first = nullptr;
        for (const CsvRecord &record : rows) {
            const CsvRow row(m_columns, record);
            bool number = false;
            const qlonglong location = row.cell("Location").toLongLong(&number);
            if (!number || row.saysNothing() || location > 0)
                continue;
            // One negative Location calls the shift off: with -1, 0 and 1 nothing moves, and the
            // rows at -1 and 0 are refused as no channel. That is why the loop goes on after it
            // has found a 0.
            if (location < 0)
                return;
            if (!first)
                first = &record;
        }
        if (!first)
            return;
        m_fromZero = 1;
        m_result.notes << Texts::tr(
                              "line %1, Location: the file counts its channels from "
                              "0; each row is stored one channel on (0 as channel 1)")
                              .arg(first->line);
    }

    void refuse(const CsvRow &row, const CsvRefusal &refusal) {
        m_result.refusals.append({row.line(), refusal.column, refusal.reason});
    }

    // The number a Location holds, bounded to 0..one past the band's last
    // channel, so no Location (2147483647, or more digits than any number
    // holds) can overflow the count of the rows after it; empty when it
    // holds no number.
    std::optional<int> locationNumber(const QString &location) const {
        bool number = false;
        const qlonglong value = location.toLongLong(&number);
        // In a band of 200 channels counted from 0, Location 0 gives 1, 199 gives 200, and 200
        // gives 201, which channelOf refuses.
        if (number)
            return int(std::clamp<qlonglong>(value + m_fromZero, 0, m_last + 1));
        const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        // Digits alone that still failed to convert are a number too large for the type. An empty
        // text would pass this test too, but channelOf does not send one here.
        if (std::all_of(location.begin(), location.end(), digit))
            return m_last + 1;
        return std::nullopt;
    }

    std::optional<int> channelOf(const CsvRow &row) {
        const QString location = row.cell("Location");
        // A row without a Location follows the row before it, or takes firstChannel when it is the
        // first.
        const std::optional<int> number =
            location.isEmpty() ? std::optional<int>(m_next) : locationNumber(location);
        const int channel = number.value_or(0);
        // Moves on before the checks, so a refused row still uses up its number: after a second
        // row for channel 5, a row without a Location goes to 6. The bound stops the count just
        // past the band's end.
        m_next = qMin(channel, m_last + 1) + 1;
        if (!number || channel < 1 || channel > m_last) {
            const QString where =
                location.isEmpty() ? Texts::tr("the row after channel %1").arg(m_last) : location;
            refuse(row,
                   {QStringLiteral("Location"),
                    Texts::tr("%1 is no %2 channel (1 to %3)")
                        .arg(where, QLatin1String(BandName(m_band)), QString::number(m_last))});
            return std::nullopt;
        }
        if (m_lineOf.contains(channel)) {
            refuse(row, {QStringLiteral("Location"), Texts::tr("channel %1 is on line %2 already")
                                                         .arg(channel)
                                                         .arg(m_lineOf.value(channel))});
            return std::nullopt;
        }
        // Booked before the cells are read. If this row is refused later, another row for the same
        // channel is still refused as a duplicate.
        m_lineOf.insert(channel, row.line());
        return channel;
    }

    void importRow(const CsvRow &row) {
        if (row.saysNothing())
            return;
        const std::optional<int> channel = channelOf(row);
        if (!channel)
            return;
        RowPlan plan(row, m_band, m_result.image, m_watts);
        if (plan.refusal()) {
            refuse(row, *plan.refusal());
            return;
        }
        ChannelDraft draft(m_result.image, m_band, *channel);
        if (const std::optional<CsvRefusal> refusal = plan.enter(draft)) {
            refuse(row, *refusal);
            return;
        }
        // Reached only when both the plan and the draft accepted the row, so a refused row is not
        // stored in part.
        draft.store(m_result.image);
        m_result.channels.append(*channel);
        // The record is read back after the store, so the notes compare the row with what the
        // channel now holds.
        m_result.notes << plan.notes(
            ReadRecord(m_result.image, ChannelRecord(m_result.image, m_band, *channel)));
    }

    const Band m_band;
    int m_next;
    const PowerWatts m_watts;
    int m_fromZero = 0;  // 1 for a file that counts from 0
    int m_last = 0;
    QHash<QString, int> m_columns;
    QHash<int, int> m_lineOf;  // channel -> the line that gave it
    ImportResult m_result;
};
}  // namespace

QString ImportRefusal::text() const {
    // Column and reason go in with one call, so a "%1" inside a quoted cell is not taken for a
    // place to fill.
    return Texts::tr("line %1, %2: %3").arg(line).arg(column, reason);
}

ImportResult ImportChannelsCsv(const CloneImage &image, Band band, const QString &csv,
                               int firstChannel, const PowerWatts &watts) {
    return ImportChannelRecords(image, band, ReadCsv(csv), firstChannel, watts);
}

ImportResult ImportChannelRecords(const CloneImage &image, Band band, const CsvText &text,
                                  int firstChannel, const PowerWatts &watts) {
    return Importer(image, band, firstChannel, watts).run(text);
}
