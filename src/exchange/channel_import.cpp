#include "edit/channel_draft.h"
#include "exchange/channel_csv.h"
#include "exchange/channel_csv_format.h"
#include "exchange/csv_text.h"
#include "freq/frequency_text.h"
#include "image/radio_config.h"
#include "image/record_codec.h"
#include "image/record_codes.h"
#include "text/code_texts.h"

#include <QHash>

#include <algorithm>
#include <optional>

// A row becomes the values a user would give the band's channel editor; the
// channel's draft holds them to the window's rules, value by value.

namespace {
struct Refusal {
    QString column;
    QString reason;
};

// The cells of one record by column name.
class Row {
public:
    Row(const QHash<QString, int> &columns, const CsvRecord &record)
        : m_columns(columns), m_record(record) {}

    int line() const { return m_record.line; }
    bool has(const char *column) const { return m_columns.contains(key(column)); }
    QString cell(const char *column) const {
        return m_record.fields.value(m_columns.value(key(column), -1)).trimmed();
    }

private:
    static QString key(const char *column) { return QString::fromLatin1(column).toLower(); }

    const QHash<QString, int> &m_columns;
    const CsvRecord &m_record;
};

// A frequency as few keys type it: 145.500000 as 145.5, 146.000000 as 146.
QString typedMegahertz(qint64 hertz) {
    QString text = CsvMegahertz(hertz);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

template <typename TextOf>
QString namesOf(TextOf textOf, int count) {
    QStringList texts;
    for (int code = 0; code < count; ++code)
        texts << textOf(code);
    if (texts.size() > 8)
        texts = texts.mid(0, 3) + QStringList{QStringLiteral("..."), texts.last()};
    return texts.join(QLatin1Char(' '));
}

// The index whose text means the same number: "88.50" finds "88.5".
template <typename TextOf>
int indexOfNumber(TextOf textOf, int count, const QString &text) {
    const std::optional<qint64> wanted = ParseMegahertz(text);
    for (int index = 0; wanted && index < count; ++index) {
        if (ParseMegahertz(textOf(index)) == wanted)
            return index;
    }
    return -1;
}

template <typename TextOf>
int indexOfText(TextOf textOf, int count, const QString &text) {
    for (int index = 0; index < count; ++index) {
        if (textOf(index).compare(text, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

// "23" and "023" both name the first code.
int DcsIndexOf(const QString &text) {
    return indexOfText(DcsText, kDcsCodeCount, text.rightJustified(3, QLatin1Char('0')));
}

// What one row asks for, read from its cells; the engine judges the rest.
class RowPlan {
public:
    RowPlan(const Row &row, Band band, const CloneImage &image) : m_row(row), m_band(band) {
        readFrequencies();
        readTones();
        readOptions(image);
    }

    const std::optional<Refusal> &refusal() const { return m_refusal; }
    // Gives the channel the row's values; the first the window would refuse.
    std::optional<Refusal> enter(ChannelDraft &draft) const;
    QStringList notes(const RecordValues &stored) const;

private:
    void refuse(const char *column, const QString &reason) {
        if (!m_refusal)
            m_refusal = Refusal{QLatin1String(column), m_row.cell(column) + reason};
    }
    std::optional<qint64> megahertz(const char *column, const QString &fallback);
    std::optional<int> readStep(const char *column);
    void readFrequencies();
    void readTones();
    void readOptions(const CloneImage &image);
    std::optional<Refusal> enterFrequencies(ChannelDraft &draft) const;
    std::optional<Refusal> enterOptions(ChannelDraft &draft) const;
    // The refusal in the words of the row: the value as its cell holds it,
    // or as the row means it when the cell is empty.
    Refusal refusalOf(const char *column, const QString &meant, const ValueRefusal &refusal) const {
        const QString cell = m_row.cell(column);
        return {QLatin1String(column), refusal.sentence(cell.isEmpty() ? meant : cell)};
    }

    const Row &m_row;
    const Band m_band;
    std::optional<Refusal> m_refusal;
    qint64 m_rx = 0;
    int m_direction = OffsetDirectionCode::None;
    qint64 m_offset = 0;  // the transmit frequency of a split channel
    std::optional<qint64> m_splitShift;
    std::optional<int> m_rxStep;
    std::optional<int> m_txStep;
    int m_toneMode = ToneModeCode::Off;
    const char *m_toneColumn = "rToneFreq";
    int m_ctcss = -1;
    int m_dcs = -1;
    int m_power = 3;
    int m_packet = 0;
    int m_skip = 0;
    int m_am = 0;
    int m_status = ChannelStatus::Used;
    int m_tagDisplay = 0;
};

std::optional<qint64> RowPlan::megahertz(const char *column, const QString &fallback) {
    const QString text = m_row.cell(column).isEmpty() ? fallback : m_row.cell(column);
    const std::optional<qint64> hertz = ParseMegahertz(text);
    if (!hertz || *hertz < 0)
        refuse(column, QStringLiteral(" is not a frequency in MHz"));
    return hertz;
}

std::optional<int> RowPlan::readStep(const char *column) {
    if (m_row.cell(column).isEmpty())
        return std::nullopt;
    const std::optional<int> code = CsvStepCode(m_row.cell(column));
    if (!code) {
        refuse(column, QStringLiteral(" is not a step of this radio (") +
                           namesOf(CsvStepText, StepCode::kCount) + QStringLiteral(" kHz)"));
    }
    return code;
}

void RowPlan::readFrequencies() {
    if (m_row.cell("Frequency").isEmpty()) {
        m_refusal = Refusal{QStringLiteral("Frequency"), QStringLiteral("no frequency given")};
        return;
    }
    m_rx = megahertz("Frequency", QString()).value_or(0);
    const QString duplex = m_row.cell("Duplex").toLower();
    const QStringList directions{QString(), QStringLiteral("+"), QStringLiteral("-"),
                                 QStringLiteral("split")};
    m_direction = int(directions.indexOf(duplex));
    if (m_direction < 0) {
        refuse("Duplex", QStringLiteral(" is not a shift this radio has (empty, +, -, split)"));
        m_direction = OffsetDirectionCode::None;
    }
    m_offset = megahertz("Offset", QStringLiteral("0")).value_or(0);
    if (!m_row.cell("RepeaterOffset").isEmpty())
        m_splitShift = megahertz("RepeaterOffset", QString());
    m_rxStep = readStep("TStep");
    m_txStep = m_row.cell("TxStep").isEmpty() ? m_rxStep : readStep("TxStep");
}

void RowPlan::readTones() {
    const QString tone = m_row.cell("Tone").toLower();
    const QStringList modes{QString(), QStringLiteral("tone"), QStringLiteral("tsql"),
                            QStringLiteral("dtcs")};
    const int mode = int(modes.indexOf(tone));
    const int toneModes[] = {ToneModeCode::Off, ToneModeCode::Enc, ToneModeCode::EncDec,
                             ToneModeCode::Dcs};
    if (mode < 0)
        refuse("Tone",
               QStringLiteral(" is not a tone mode this radio has (empty, Tone, TSQL, DTCS)"));
    m_toneMode = toneModes[qMax(mode, 0)];
    const QString bell = m_row.cell("Bell");
    if (bell == QLatin1String("1") && m_toneMode != ToneModeCode::EncDec)
        refuse("Bell", QStringLiteral(": the bell needs Tone TSQL"));
    else if (bell == QLatin1String("1"))
        m_toneMode = ToneModeCode::Bell;
    else if (!bell.isEmpty() && bell != QLatin1String("0"))
        refuse("Bell", QStringLiteral(" is neither 0 nor 1"));

    m_toneColumn = m_toneMode == ToneModeCode::EncDec || m_toneMode == ToneModeCode::Bell
                       ? "cToneFreq"
                       : "rToneFreq";
    const QString ctcss = m_row.cell(m_toneColumn);
    m_ctcss =
        indexOfNumber(CtcssText, kCtcssToneCount, ctcss.isEmpty() ? QStringLiteral("88.5") : ctcss);
    if (m_ctcss < 0 && ToneModeCode::UsesCtcss(m_toneMode)) {
        refuse(m_toneColumn, QStringLiteral(" is not a CTCSS tone of this radio (") +
                                 namesOf(CtcssText, kCtcssToneCount) + QLatin1Char(')'));
    }

    const QString dcs = m_row.cell("DtcsCode");
    m_dcs = dcs.isEmpty() ? 0 : DcsIndexOf(dcs);
    if (m_toneMode != ToneModeCode::Dcs)
        return;
    if (m_dcs < 0) {
        refuse("DtcsCode", QStringLiteral(" is not a DCS code of this radio (") +
                               namesOf(DcsText, kDcsCodeCount) + QLatin1Char(')'));
    }
    const QString rxDcs = m_row.cell("RxDtcsCode");
    if (!rxDcs.isEmpty() && DcsIndexOf(rxDcs) != m_dcs)
        refuse("RxDtcsCode", QStringLiteral(": this radio uses one DCS code for both directions"));
    const QString polarity = m_row.cell("DtcsPolarity").toUpper();
    if (!polarity.isEmpty() && polarity != QLatin1String("NN")) {
        refuse("DtcsPolarity",
               QStringLiteral(": this radio reverses DCS per band (Common settings), not per "
                              "channel"));
    }
}

void RowPlan::readOptions(const CloneImage &image) {
    const QString mode = m_row.cell("Mode").toUpper();
    if (mode == QLatin1String("AM") && m_band == Band::Uhf)
        refuse("Mode", QStringLiteral(": this radio receives AM on VHF only"));
    else if (mode == QLatin1String("AM") && !GetVhfWideReceive(image))
        refuse("Mode", QStringLiteral(": this radio does not receive AM"));
    else if (!mode.isEmpty() && mode != QLatin1String("FM") && mode != QLatin1String("AM"))
        refuse("Mode", QStringLiteral(" is not FM or AM"));
    m_am = mode == QLatin1String("AM") ? 1 : 0;

    const QString skip = m_row.cell("Skip").toUpper();
    if (!skip.isEmpty() && skip != QLatin1String("S"))
        refuse("Skip", QStringLiteral(" is not S or empty"));
    m_skip = skip.isEmpty() ? 0 : 1;

    if (!m_row.cell("Power").isEmpty()) {
        m_power = indexOfText(CsvPowerText, kTxPowerCount, m_row.cell("Power"));
        if (m_power < 0)
            refuse("Power",
                   QStringLiteral(" is not a power level of this radio (Low Mid2 Mid1 High)"));
    }
    const QString packet = m_row.cell("PacketSpeed");
    if (!packet.isEmpty()) {
        m_packet = indexOfText(PacketText, 2, packet);
        if (m_packet < 0)
            refuse("PacketSpeed", QStringLiteral(" is not 1200bps or 9600bps"));
    }

    const QString status = m_row.cell("Status");
    m_status = status.isEmpty() ? ChannelStatus::Used : indexOfText(ChannelStatusText, 3, status);
    if (m_status < 0)
        refuse("Status", QStringLiteral(" is not Used, Masked or Open"));

    const QString display = m_row.cell("TagDisplay");
    if (display.isEmpty())
        m_tagDisplay = m_row.cell("Name").isEmpty() ? 0 : 1;
    else if (display == QLatin1String("0") || display == QLatin1String("1"))
        m_tagDisplay = display.toInt();
    else
        refuse("TagDisplay", QStringLiteral(" is neither 0 nor 1"));
}

// The characters the frequency and offset boxes take: a value is written
// as few keys type it (145.500000 as 145.5), and no longer.
constexpr int kFrequencyLength = 8;
constexpr int kOffsetLength = 5;

// The receive side first, with the row's step; the offset is entered under
// the Plus shift before the row's own shift is chosen, and a split's
// transmit side after it.
std::optional<Refusal> RowPlan::enterFrequencies(ChannelDraft &draft) const {
    const bool split = m_direction == OffsetDirectionCode::Split;
    const QString rx = typedMegahertz(m_rx);
    if (const ValueCheck refusal = CheckLength(rx, kFrequencyLength))
        return refusalOf("Frequency", rx, *refusal);
    // A box left with the text it had runs nothing.
    if (rx != FormatFrequency(draft.values().rxFrequency)) {
        if (const ValueCheck refusal = draft.enterRx(m_rx))
            return refusalOf("Frequency", rx, *refusal);
    }
    if (m_rxStep) {
        if (const ValueCheck refusal = draft.pick(RecordField::RxStep, *m_rxStep))
            return refusalOf("TStep", StepText(*m_rxStep), *refusal);
    }
    if (!split || m_splitShift) {
        const char *column = split ? "RepeaterOffset" : "Offset";
        const QString offset = typedMegahertz(split ? *m_splitShift : m_offset);
        draft.pick(RecordField::OffsetDirection, OffsetDirectionCode::Plus);
        ValueCheck refusal = CheckLength(offset, kOffsetLength);
        if (!refusal)
            refusal = draft.enterOffset(split ? *m_splitShift : m_offset);
        if (refusal)
            return refusalOf(column, offset, *refusal);
    }
    draft.pick(RecordField::OffsetDirection, m_direction);
    if (!split)
        return std::nullopt;
    const QString tx = typedMegahertz(m_offset);
    if (const ValueCheck refusal = CheckLength(tx, kFrequencyLength))
        return refusalOf("Offset", tx, *refusal);
    if (tx != FormatFrequency(draft.values().txFrequency)) {
        if (const ValueCheck refusal = draft.enterTx(m_offset))
            return refusalOf("Offset", tx, *refusal);
    }
    if (m_txStep) {
        if (const ValueCheck refusal = draft.pick(RecordField::TxStep, *m_txStep)) {
            return refusalOf(m_rxStep == m_txStep ? "TStep" : "TxStep", StepText(*m_txStep),
                             *refusal);
        }
    }
    return std::nullopt;
}

// A channel in use keeps the values the row leaves out; an open one starts
// from the VFO, as in the window. The record keeps a tone and a code the
// tone mode does not use, and the tag whether shown or not.
std::optional<Refusal> RowPlan::enterOptions(ChannelDraft &draft) const {
    if (m_ctcss >= 0)
        draft.pick(RecordField::Ctcss, m_ctcss);
    if (m_dcs >= 0)
        draft.pick(RecordField::Dcs, m_dcs);
    draft.pick(RecordField::ToneMode, m_toneMode);
    draft.pick(RecordField::TxPower, m_power);
    draft.pick(RecordField::PacketSpeed, m_packet);
    if (const ValueCheck refusal = draft.setTag(m_row.cell("Name")))
        return refusalOf("Name", m_row.cell("Name"), *refusal);
    draft.tick(RecordField::TagDisplay, m_tagDisplay);
    // Channel 1's scan skip and a hidden AM box take no change.
    if (draft.values().scanSkip != m_skip) {
        if (const ValueCheck refusal = draft.tick(RecordField::ScanSkip, m_skip))
            return refusalOf("Skip", QString::number(m_skip), *refusal);
    }
    if (m_band == Band::Vhf && draft.values().amReceive != m_am) {
        if (const ValueCheck refusal = draft.tick(RecordField::Am, m_am))
            return refusalOf("Mode", QString::number(m_am), *refusal);
    }
    if (m_status == ChannelStatus::Used)
        return std::nullopt;
    if (ValueCheck refusal = draft.setStatus(m_status)) {
        refusal->text += QStringLiteral(" (channel 1 is always Used)");
        return refusalOf("Status", ChannelStatusText(m_status), *refusal);
    }
    return std::nullopt;
}

std::optional<Refusal> RowPlan::enter(ChannelDraft &draft) const {
    draft.setStatus(ChannelStatus::Used);
    if (std::optional<Refusal> refusal = enterFrequencies(draft))
        return refusal;
    return enterOptions(draft);
}

QStringList RowPlan::notes(const RecordValues &stored) const {
    QStringList notes;
    const auto note = [&](const char *column, qint64 written, qint64 kept, const QString &shown) {
        if (written != kept) {
            notes << QStringLiteral("line %1, %2: %3 stored as %4")
                         .arg(m_row.line())
                         .arg(QLatin1String(column), m_row.cell(column), shown);
        }
    };
    note("Frequency", m_rx, stored.rxFrequency, FormatFrequency(stored.rxFrequency));
    if (m_direction == OffsetDirectionCode::Split)
        note("Offset", m_offset, stored.txFrequency, FormatFrequency(stored.txFrequency));
    if (m_direction == OffsetDirectionCode::Split && m_splitShift) {
        note("RepeaterOffset", *m_splitShift, stored.repeaterOffset,
             FormatOffset(stored.repeaterOffset));
    } else if (m_direction != OffsetDirectionCode::None)
        note("Offset", m_offset, stored.repeaterOffset, FormatOffset(stored.repeaterOffset));
    return notes;
}

class Importer {
public:
    Importer(const CloneImage &image, Band band, int firstChannel)
        : m_band(band), m_next(firstChannel) {
        m_result.image = image;
        m_last = LastChannel(image, band);
    }

    ImportResult run(const QString &csv) {
        const CsvText text = ReadCsv(csv);
        m_result.error = text.error;
        if (!m_result.error.isEmpty())
            return m_result;
        if (text.records.isEmpty() || !readHeader(text.records.first())) {
            m_result.error = QStringLiteral(
                "the first line names no Frequency column: this is no channel list in the "
                "generic CSV format");
            return m_result;
        }
        for (const CsvRecord &record : text.records.mid(1))
            importRow(Row(m_columns, record));
        return m_result;
    }

private:
    bool readHeader(const CsvRecord &header) {
        for (int i = 0; i < header.fields.size(); ++i)
            m_columns.insert(header.fields[i].trimmed().toLower(), i);
        return m_columns.contains(QStringLiteral("frequency"));
    }

    void refuse(const Row &row, const Refusal &refusal) {
        m_result.refusals.append({row.line(), refusal.column, refusal.reason});
    }

    // The number a Location holds, bounded to 0..one past the band's last
    // channel, so no Location (2147483647, or more digits than any number
    // holds) can overflow the count of the rows after it; empty when it
    // holds no number.
    std::optional<int> locationNumber(const QString &location) const {
        bool number = false;
        const qlonglong value = location.toLongLong(&number);
        if (number)
            return int(std::clamp<qlonglong>(value, 0, m_last + 1));
        const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        if (std::all_of(location.begin(), location.end(), digit))
            return m_last + 1;
        return std::nullopt;
    }

    std::optional<int> channelOf(const Row &row) {
        const QString location = row.cell("Location");
        const std::optional<int> number =
            location.isEmpty() ? std::optional<int>(m_next) : locationNumber(location);
        const int channel = number.value_or(0);
        m_next = qMin(channel, m_last + 1) + 1;
        if (!number || channel < 1 || channel > m_last) {
            const QString where = location.isEmpty()
                                      ? QStringLiteral("the row after channel %1").arg(m_last)
                                      : location;
            refuse(row, {QStringLiteral("Location"),
                         where + QStringLiteral(" is no %1 channel (1 to %2)")
                                     .arg(QLatin1String(BandName(m_band)))
                                     .arg(m_last)});
            return std::nullopt;
        }
        if (m_lineOf.contains(channel)) {
            refuse(row,
                   {QStringLiteral("Location"), QStringLiteral("channel %1 is on line %2 already")
                                                    .arg(channel)
                                                    .arg(m_lineOf.value(channel))});
            return std::nullopt;
        }
        m_lineOf.insert(channel, row.line());
        return channel;
    }

    void importRow(const Row &row) {
        const std::optional<int> channel = channelOf(row);
        if (!channel)
            return;
        const RowPlan plan(row, m_band, m_result.image);
        if (plan.refusal()) {
            refuse(row, *plan.refusal());
            return;
        }
        ChannelDraft draft(m_result.image, m_band, *channel);
        if (const std::optional<Refusal> refusal = plan.enter(draft)) {
            refuse(row, *refusal);
            return;
        }
        draft.store(m_result.image);
        m_result.channels.append(*channel);
        m_result.notes << plan.notes(
            ReadRecord(m_result.image, ChannelRecord(m_result.image, m_band, *channel)));
    }

    const Band m_band;
    int m_next;
    int m_last = 0;
    QHash<QString, int> m_columns;
    QHash<int, int> m_lineOf;  // channel -> the line that gave it
    ImportResult m_result;
};
}  // namespace

QString ImportRefusal::text() const {
    return QStringLiteral("line %1, %2: %3").arg(line).arg(column, reason);
}

ImportResult ImportChannelsCsv(const CloneImage &image, Band band, const QString &csv,
                               int firstChannel) {
    return Importer(image, band, firstChannel).run(csv);
}
