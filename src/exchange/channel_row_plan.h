#pragma once

#include "edit/channel_draft.h"
#include "exchange/channel_csv_format.h"
#include "exchange/csv_text.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// One row of a channel list: what its cells ask for, read as people write
// them, and entered into the channel as a user fills in the channel editor.

// The cells of one record by column name.
class CsvRow {
public:
    CsvRow(const QHash<QString, int> &columns, const CsvRecord &record)
        : m_columns(columns), m_record(record) {}

    int line() const { return m_record.line; }
    QString cell(const char *column) const {
        return m_record.fields.value(m_columns.value(key(column), -1)).trimmed();
    }
    // Rows of only commas, and rows with no frequency and no name, say
    // nothing of a channel.
    bool saysNothing() const { return cell("Frequency").isEmpty() && cell("Name").isEmpty(); }

private:
    static QString key(const char *column) { return QString::fromLatin1(column).toLower(); }

    const QHash<QString, int> &m_columns;
    const CsvRecord &m_record;
};

struct CsvRefusal {
    QString column;
    QString reason;
};

class RowPlan {
public:
    RowPlan(const CsvRow &row, Band band, const CloneImage &image, const PowerWatts &watts);

    const std::optional<CsvRefusal> &refusal() const { return m_refusal; }
    // Gives the channel the row's values; the first the window would refuse.
    std::optional<CsvRefusal> enter(ChannelDraft &draft);
    // "line 7, Power: 8.0W stored as MID2 (10 W)": each reading that changed
    // or dropped what the row says, and each value the radio keeps otherwise
    // than written.
    QStringList notes(const RecordValues &stored) const;

private:
    void refuse(const char *column, const QString &reason);
    void note(const char *column, const QString &what);
    std::optional<qint64> megahertz(const char *column, const QString &fallback);
    std::optional<StepCode> readStep(const char *column);
    StepCode fittedStep(qint64 frequency, std::optional<StepCode> wanted, const char *column);
    void readFrequencies();
    void readTones(const CloneImage &image);
    void readMode(const CloneImage &image);
    void readPower(const PowerWatts &watts);
    void readOptions();
    std::optional<CsvRefusal> enterFrequencies(ChannelDraft &draft);
    std::optional<CsvRefusal> enterOptions(ChannelDraft &draft);
    CsvRefusal refusalOf(const char *column, const QString &meant,
                         const ValueRefusal &refusal) const;

    const CsvRow &m_row;
    const Band m_band;
    const CloneImage &m_image;
    std::optional<CsvRefusal> m_refusal;
    QStringList m_notes;
    qint64 m_rx = 0;
    OffsetDirectionCode m_direction = OffsetDirectionCode::None;
    qint64 m_offset = 0;  // the transmit frequency of a split channel
    std::optional<qint64> m_splitShift;
    std::optional<StepCode> m_rxStep;
    std::optional<StepCode> m_txStep;
    bool m_ownTxStep = false;  // a TxStep of its own
    ToneModeCode m_toneMode = ToneModeCode::Off;
    const char *m_toneColumn = "rToneFreq";
    int m_ctcss = -1;
    int m_dcs = -1;
    TxPowerCode m_power = TxPowerCode::High;
    PacketSpeedCode m_packet = PacketSpeedCode::Bps1200;
    int m_skip = 0;
    int m_am = 0;
    ChannelStatusCode m_status = ChannelStatusCode::Used;
    int m_tagDisplay = 0;
};
