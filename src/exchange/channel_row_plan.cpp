/*
 * Works out what one CSV row asks of a channel and enters it into a draft. The constructor reads
 * all cells, keeps the first refusal and collects notes on values that are stored differently. A
 * plan without a refusal is then entered: the channel is set to Used, frequencies follow with
 * their steps, then the options, and the row's own status comes last. The draft can still refuse a
 * value on the way. notes() belongs after the store, since entering adds notes of its own and the
 * stored record is needed for the comparison.
 */
#include "exchange/channel_row_plan.h"

#include "exchange/csv_flag_columns.h"
#include "freq/band_rules.h"
#include "freq/frequency_text.h"
#include "freq/steps.h"
#include "image/radio_config.h"
#include "image/record_codes.h"
#include "image/settings_codec.h"
#include "text/code_texts.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChannelCsv)
};

// The step a row without a TStep gets when the frequency fits it; off its
// grid the frequency picks the step that holds it, as in the window.
constexpr StepCode kPlainStep = StepCode::k12_5kHz;
// The length a name is cut to when EnterTag finds it too long.
constexpr int kTagLength = 6;

template <typename TextOf>
QString namesOf(TextOf textOf, int count) {
    QStringList texts;
    for (int code = 0; code < count; ++code)
        texts << textOf(code);
    // Keeps a refusal readable: a list of more than eight becomes its first three, "..." and its
    // last, so the codes 0 to 9 would read "0 1 2 ... 9".
    if (texts.size() > 8)
        texts = texts.mid(0, 3) + QStringList{QStringLiteral("..."), texts.last()};
    return texts.join(QLatin1Char(' '));
}

// The index whose text means the same number: "88.50" finds "88.5".
template <typename TextOf>
int indexOfNumber(TextOf textOf, int count, const QString &text) {
    const std::optional<qint64> wanted = ParseMegahertz(text);
    // The test of wanted keeps an unreadable text from matching: two empty optionals compare
    // equal, so it could otherwise find a table text that does not parse either.
    for (int index = 0; wanted && index < count; ++index) {
        if (ParseMegahertz(textOf(index)) == wanted)
            return index;
    }
    return -1;
}

// The whole text must match, in any case. -1 means not found, and callers must test or bound it
// before using it as a code.
template <typename TextOf>
int indexOfText(TextOf textOf, int count, const QString &text) {
    for (int index = 0; index < count; ++index) {
        if (textOf(index).compare(text, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

// "23" and "023" both name the first code.
int dcsIndexOf(const QString &text) {
    return indexOfText(DcsText, kDcsCodeCount, text.rightJustified(3, QLatin1Char('0')));
}

// What the frequency box shows of a value, read back.
qint64 shown(qint64 hertz) {
    // A value that cannot be read back counts as 0.
    return ParseMegahertz(FormatFrequency(hertz)).value_or(0);
}

QString plain(const QString &text) {
    return text.isEmpty() ? Texts::tr("empty") : text;
}
}  // namespace

RowPlan::RowPlan(const CsvRow &row, Band band, const CloneImage &image, const PowerWatts &watts)
    : m_row(row), m_band(band), m_image(image) {
    // All groups are read even after a refusal. As refuse() keeps the first one, this order
    // decides which fault of a row is reported, frequencies before tones and so on.
    readFrequencies();
    readTones(image);
    readMode(image);
    readPower(watts);
    readOptions();
}

void RowPlan::refuse(const char *column, const QString &reason) {
    // The reason is joined straight to the cell's text, so it has to begin with its own space or
    // colon: "abc" and " is not a frequency in MHz". Later refusals are dropped.
    if (!m_refusal)
        m_refusal = CsvRefusal{QLatin1String(column), m_row.cell(column) + reason};
}

void RowPlan::note(const char *column, const QString &what) {
    // Unlike refusals, notes add up; a row can have several.
    m_notes << Texts::tr("line %1, %2: %3").arg(m_row.line()).arg(QLatin1String(column), what);
}

CsvRefusal RowPlan::refusalOf(const char *column, const QString &meant,
                              const ValueRefusal &refusal) const {
    const QString cell = m_row.cell(column);
    // Quotes the cell as the user wrote it. Only an empty cell is replaced by the value it stood
    // for, so that the sentence still names one.
    return {QLatin1String(column), refusal.sentence(cell.isEmpty() ? meant : cell)};
}

// Returns the parsed value even when it was refused, as with a negative one, and nothing for
// unreadable text. Callers put 0 in its place and read on; the stored refusal is what stops the
// row.
std::optional<qint64> RowPlan::megahertz(const char *column, const QString &fallback) {
    const QString text = m_row.cell(column).isEmpty() ? fallback : m_row.cell(column);
    const std::optional<qint64> hertz = ParseMegahertz(text);
    if (!hertz || *hertz < 0)
        refuse(column, Texts::tr(" is not a frequency in MHz"));
    return hertz;
}

// A step the radio lacks is read as no step: the frequency then chooses.
std::optional<StepCode> RowPlan::readStep(const char *column) {
    // An empty cell and an unknown step both come back as no step. fittedStep looks at the cell
    // again to tell them apart for its note.
    if (m_row.cell(column).isEmpty())
        return std::nullopt;
    return CsvStepCode(m_row.cell(column));
}

// The row's step when the frequency lies on it, so that no TStep moves a
// frequency a step of the radio keeps exactly; else the step the frequency
// fits, as the window fits a typed frequency. Chosen before the frequency
// is entered, the same row gives the same record on any channel.
StepCode RowPlan::fittedStep(qint64 frequency, std::optional<StepCode> wanted, const char *column) {
    // The fit is judged on the frequency as the box shows it, not on digits the box would drop.
    const qint64 hertz = shown(frequency);
    const qint64 lower =
        m_band == Band::Vhf ? GetVhfLimits(m_image).lower : GetUhfLimits(m_image).lower;
    const QList<StepCode> offered = OfferedSteps(hertz);
    const auto fits = [&](StepCode code) { return RoundToStep(hertz, code, lower) == hertz; };
    // The row's step needs all three: a step the radio has, one offered at this frequency, and one
    // that leaves the frequency where it is. Then it is kept without a note.
    if (wanted && offered.contains(*wanted) && fits(*wanted))
        return *wanted;
    // Without a step of its own, a frequency off every grid goes down to the
    // finest one, the nearest.
    const StepCode plain = fits(kPlainStep) ? kPlainStep : StepCode::k5kHz;
    StepCode code = FitToStep(hertz, wanted.value_or(plain), lower).code;
    // The fitted step may not be offered at this frequency; the first offered one then stands in.
    // first() needs a list that is not empty, so this relies on OfferedSteps naming at least one
    // step.
    if (!offered.contains(code))
        code = offered.first();
    // An unknown step text leaves wanted empty, which differs from every code, so that case is
    // noted too. An empty cell asked for nothing and gets no note.
    if (!m_row.cell(column).isEmpty() && wanted != code)
        note(column, Texts::tr("%1 stored as %2").arg(m_row.cell(column), CsvStepText(code)));
    return code;
}

void RowPlan::readFrequencies() {
    if (m_row.cell("Frequency").isEmpty()) {
        // Set directly, as refuse() would put the empty cell in front of the sentence. This reader
        // runs first, so no earlier refusal is lost, and those of the later readers no longer
        // count.
        m_refusal = CsvRefusal{QStringLiteral("Frequency"), Texts::tr("no frequency given")};
        return;
    }
    m_rx = megahertz("Frequency", QString()).value_or(0);
    const QString duplex = m_row.cell("Duplex").toLower();
    // The position in this list is cast to the direction code, so the order must stay that of
    // OffsetDirectionCode. An unknown text gives -1, which is raised to 0 until the checks below
    // have dealt with it.
    const QStringList directions{QString(), QStringLiteral("+"), QStringLiteral("-"),
                                 QStringLiteral("split")};
    const int direction = int(directions.indexOf(duplex));
    m_direction = OffsetDirectionCode(qMax(direction, 0));
    // "off" is not in the list either, so it must be caught before the test for a negative index,
    // which would refuse it.
    if (duplex == QLatin1String("off")) {
        note("Duplex",
             Texts::tr("%1 stored as simplex: this radio has no transmit inhibit per channel")
                 .arg(m_row.cell("Duplex")));
        m_direction = OffsetDirectionCode::None;
    } else if (direction < 0) {
        refuse("Duplex", Texts::tr(" is not a shift this radio has (empty, +, -, split, off)"));
        m_direction = OffsetDirectionCode::None;
    }
    // The same cell has two meanings: the size of the shift for + and -, the transmit frequency
    // for split. Empty counts as 0.
    m_offset = megahertz("Offset", QStringLiteral("0")).value_or(0);
    const bool shift =
        m_direction == OffsetDirectionCode::Plus || m_direction == OffsetDirectionCode::Minus;
    // A shift by nothing is simplex: "+" with 0.000000 is stored without a direction. Split is
    // left out, since its Offset is no shift.
    if (shift && m_offset == 0)
        m_direction = OffsetDirectionCode::None;
    // Stays empty when the row has no such cell, which is not the same as a shift of 0 given by
    // the row.
    if (!m_row.cell("RepeaterOffset").isEmpty())
        m_splitShift = megahertz("RepeaterOffset", QString());
    m_rxStep = readStep("TStep");
    // Remembers whether the row names a transmit step. If not, enterFrequencies starts from the
    // receive step it has fitted, not from the TStep text.
    m_ownTxStep = !m_row.cell("TxStep").isEmpty();
    m_txStep = m_ownTxStep ? readStep("TxStep") : m_rxStep;
}

void RowPlan::readTones(const CloneImage &image) {
    const QString tone = m_row.cell("Tone").toLower();
    const QStringList modes{QString(), QStringLiteral("tone"), QStringLiteral("tsql"),
                            QStringLiteral("dtcs")};
    const int mode = int(modes.indexOf(tone));
    // Runs parallel to the list of texts above: "tsql" is at position 2 and so is EncDec. A new
    // mode has to go into both at the same place.
    const ToneModeCode toneModes[] = {ToneModeCode::Off, ToneModeCode::Enc, ToneModeCode::EncDec,
                                      ToneModeCode::Dcs};
    if (mode < 0)
        refuse("Tone", Texts::tr(" is not a tone mode this radio has (empty, Tone, TSQL, DTCS)"));
    // An unknown text has been refused by now; the bound only keeps the index inside the array.
    m_toneMode = toneModes[qMax(mode, 0)];
    const QString bell = m_row.cell("Bell");
    // The bell is a tone mode of its own here, built from TSQL and a Bell of 1. Tone must
    // therefore be settled first, and a 1 beside any other mode is refused.
    if (bell == QLatin1String("1") && m_toneMode != ToneModeCode::EncDec)
        refuse("Bell", Texts::tr(": the bell needs Tone TSQL"));
    else if (bell == QLatin1String("1"))
        m_toneMode = ToneModeCode::Bell;
    else if (!bell.isEmpty() && bell != QLatin1String("0"))
        refuse("Bell", Texts::tr(" is neither 0 nor 1"));

    // TSQL and Bell take their tone from cToneFreq, all other modes from rToneFreq, even those
    // that use no tone, because the record keeps one all the same.
    m_toneColumn = m_toneMode == ToneModeCode::EncDec || m_toneMode == ToneModeCode::Bell
                       ? "cToneFreq"
                       : "rToneFreq";
    const QString ctcss = m_row.cell(m_toneColumn);
    m_ctcss =
        indexOfNumber(CtcssText, kCtcssToneCount, ctcss.isEmpty() ? QStringLiteral("88.5") : ctcss);
    // An unknown tone refuses the row only if the mode uses it. Otherwise the index stays at -1
    // and enterOptions leaves the draft's tone alone.
    if (m_ctcss < 0 && UsesCtcss(m_toneMode)) {
        refuse(m_toneColumn, Texts::tr(" is not a CTCSS tone of this radio (%1)")
                                 .arg(namesOf(CtcssText, kCtcssToneCount)));
    }

    // RxDtcsCode matters only for Cross, which this radio lacks.
    const QString dcs = m_row.cell("DtcsCode");
    // An empty cell means the first code. An unknown one gives -1, which is refused below only for
    // DTCS and skipped by enterOptions in other modes.
    m_dcs = dcs.isEmpty() ? 0 : dcsIndexOf(dcs);
    if (m_toneMode != ToneModeCode::Dcs)
        return;
    if (m_dcs < 0) {
        refuse("DtcsCode", Texts::tr(" is not a DCS code of this radio (%1)")
                               .arg(namesOf(DcsText, kDcsCodeCount)));
    }
    const QString polarity = m_row.cell("DtcsPolarity").toUpper();
    const QString band = CsvDtcsPolarity(GetDcsReverse(image, m_band));
    // Polarity belongs to the band, so the row can only agree with it. On a band set to RN, an
    // empty cell or "RN" passes silently, "NN" is stored with a note, and "NR" or "RR" is refused.
    if (polarity.isEmpty() || polarity == band)
        return;
    if (polarity == QLatin1String("NN")) {
        note("DtcsPolarity",
             Texts::tr("NN stored as %1: the band's DCS Reverse (Common settings) decides")
                 .arg(band));
        return;
    }
    refuse("DtcsPolarity", Texts::tr(": this radio reverses DCS per band (Common settings), "
                                     "not per channel"));
}

void RowPlan::readMode(const CloneImage &image) {
    // Upper case is for the comparisons only; the notes quote the cell as written.
    const QString mode = m_row.cell("Mode").toUpper();
    if (mode == QLatin1String("AM") && m_band == Band::Uhf)
        refuse("Mode", Texts::tr(": this radio receives AM on VHF only"));
    else if (mode == QLatin1String("AM") && !GetVhfWideReceive(image))
        refuse("Mode", Texts::tr(": this radio does not receive AM"));
    else if (mode == QLatin1String("NFM") && GetTxNarrow(image, m_band) != 1)
        note("Mode", Texts::tr("%1 stored as FM: the band's Tx Narrow (Common settings) "
                               "decides the deviation")
                         .arg(m_row.cell("Mode")));
    else if (!mode.isEmpty() && mode != QLatin1String("FM") && mode != QLatin1String("AM") &&
             mode != QLatin1String("NFM"))
        refuse("Mode", Texts::tr(" is not FM, NFM or AM"));
    // Only AM leaves a mark in the plan. FM and NFM both give 0, since the deviation is a setting
    // of the band and not of the channel.
    m_am = mode == QLatin1String("AM") ? 1 : 0;
}

// PowerLevel, this editor's own column, says the level exactly; other
// tools' Power says watts, or a level's name.
void RowPlan::readPower(const PowerWatts &watts) {
    const QString level = m_row.cell("PowerLevel");
    const QString power = m_row.cell("Power");
    // When PowerLevel has a text, Power is not looked at, not even if PowerLevel turns out to be
    // wrong. The refusal then names the column that was read.
    const char *column = level.isEmpty() ? "Power" : "PowerLevel";
    const QString text = level.isEmpty() ? power : level;
    // With both cells empty the plan keeps the power it started with.
    if (text.isEmpty())
        return;
    if (const std::optional<TxPowerCode> code = CsvPowerLevel(text)) {
        m_power = *code;
        return;
    }
    // Watts are accepted from Power alone: "50W" in PowerLevel is refused, while in Power it is
    // matched against the table.
    const std::optional<double> given = level.isEmpty() ? CsvWatts(text) : std::nullopt;
    if (!given) {
        refuse(column, Texts::tr(" is not a power level of this radio (Low Mid2 Mid1 High, "
                                 "or watts)"));
        return;
    }
    m_power = NearestPowerLevel(watts, *given);
    // The level's code is the index into the table, so both must keep the order LOW, MID2, MID1,
    // HIGH. With 5, 10, 20 and 50 watts, "25W" is 5 away from 20 and 25 away from 50, so it
    // becomes MID1 with a note; "20W" is exact and gets none.
    if (watts.watts[int(m_power)] != *given) {
        note("Power", Texts::tr("%1 stored as %2 (%3)")
                          .arg(text, TxPowerText(int(m_power)), CsvWattsText(watts, m_power)));
    }
}

void RowPlan::readOptions() {
    const QString skip = m_row.cell("Skip").toUpper();
    if (!skip.isEmpty() && skip != QLatin1String("S"))
        refuse("Skip", Texts::tr(" is not S or empty"));
    // Any text counts as skip here, but one other than S has just been refused.
    m_skip = skip.isEmpty() ? 0 : 1;

    const QString packet = m_row.cell("PacketSpeed");
    if (!packet.isEmpty()) {
        const int speed = indexOfText(PacketText, kPacketSpeedCount, packet);
        if (speed < 0)
            refuse("PacketSpeed", Texts::tr(" is not 1200bps or 9600bps"));
        // The bound gives an unknown speed, already refused, a valid code. With an empty cell this
        // line is not reached and the plan keeps its starting speed.
        m_packet = PacketSpeedCode(qMax(speed, 0));
    }

    const QString status = m_row.cell("Status");
    // No status means Used, which is also how the export writes a used channel.
    const int statusCode = status.isEmpty()
                               ? int(ChannelStatusCode::Used)
                               : indexOfText(ChannelStatusText, kChannelStatusCount, status);
    if (statusCode < 0)
        refuse("Status", Texts::tr(" is not Used, Masked or Open"));
    m_status = ChannelStatusCode(qMax(statusCode, 0));

    const QString display = m_row.cell("TagDisplay");
    // Without a TagDisplay the name decides: a row that brings one shows it, a row without one
    // hides the tag.
    if (display.isEmpty())
        m_tagDisplay = m_row.cell("Name").isEmpty() ? 0 : 1;
    else if (display == QLatin1String("0") || display == QLatin1String("1"))
        m_tagDisplay = display.toInt();
    else
        refuse("TagDisplay", Texts::tr(" is neither 0 nor 1"));

    // Only checks the flags. They are entered in enterOptions, where this check lets toInt rely on
    // "0" or "1".
    for (const RecordFieldSpec *flag : CsvFlagFields()) {
        const QString cell = m_row.cell(flag->csv);
        if (!cell.isEmpty() && cell != QLatin1String("0") && cell != QLatin1String("1"))
            refuse(flag->csv, Texts::tr(" is neither 0 nor 1"));
    }
}

// Each side's step before its frequency. The offset goes in under the Plus
// shift before the row's own shift is chosen (a split without one of its
// own gets none), and a split's transmit side after it.
std::optional<CsvRefusal> RowPlan::enterFrequencies(ChannelDraft &draft) {
    const bool split = m_direction == OffsetDirectionCode::Split;
    const QString rx = FormatFrequency(m_rx);
    const StepCode rxStep = fittedStep(m_rx, m_rxStep, "TStep");
    // A check that holds a value is a refusal, here and in the calls below; an empty one means the
    // draft took the value.
    if (const ValueCheck refusal = draft.enterRx(m_rx, rxStep))
        return refusalOf("Frequency", rx, *refusal);
    // The shift of a split channel comes from another cell, so a refusal has to name that one.
    const char *column = split ? "RepeaterOffset" : "Offset";
    const qint64 offset = split ? m_splitShift.value_or(0) : m_offset;
    draft.pick(RecordField::OffsetDirection, int(OffsetDirectionCode::Plus));
    if (const ValueCheck refusal = draft.enterOffset(offset))
        return refusalOf(column, FormatOffset(offset), *refusal);
    draft.pick(RecordField::OffsetDirection, int(m_direction));
    if (!split)
        return std::nullopt;
    // A row without a TxStep passes the step chosen for receive, already fitted, and the transmit
    // frequency may still move it to another. The TxStep cell is empty then, so fittedStep adds no
    // note.
    const StepCode txStep = m_ownTxStep ? fittedStep(m_offset, m_txStep, "TxStep")
                                        : fittedStep(m_offset, rxStep, "TxStep");
    // For a split, m_offset is the transmit frequency itself.
    if (const ValueCheck refusal = draft.enterTx(m_offset, txStep))
        return refusalOf("Offset", FormatFrequency(m_offset), *refusal);
    return std::nullopt;
}

// A channel in use keeps the values the row leaves out; an open one starts
// from the VFO, as in the window. The record keeps a tone and a code the
// tone mode does not use, and the tag whether shown or not.
std::optional<CsvRefusal> RowPlan::enterOptions(ChannelDraft &draft) {
    // -1 stands for a tone the table lacks in a mode that does not use it; the draft's own tone
    // then stays. The DCS code below works the same way.
    if (m_ctcss >= 0)
        draft.pick(RecordField::Ctcss, m_ctcss);
    if (m_dcs >= 0)
        draft.pick(RecordField::Dcs, m_dcs);
    draft.pick(RecordField::ToneMode, int(m_toneMode));
    draft.pick(RecordField::TxPower, int(m_power));
    draft.pick(RecordField::PacketSpeed, int(m_packet));
    QString name = m_row.cell("Name");
    const TagEntry tag = EnterTag(name);
    // Only a name that is too long is cut, "REPEATER" to "REPEAT", and the note shows the tag as
    // entered. Other refusals are left to setTag below, which then refuses the row.
    if (tag.refusal && tag.refusal->reason == ValueRefusal::Reason::TooLong) {
        name = name.left(kTagLength);
        note("Name", Texts::tr("%1 stored as %2").arg(m_row.cell("Name"), EnterTag(name).tag));
    }
    if (const ValueCheck refusal = draft.setTag(name))
        return refusalOf("Name", name, *refusal);
    draft.tick(RecordField::TagDisplay, m_tagDisplay);
    // Asks the draft for the present state first. A note is due only if the row wants something
    // else and the draft does not take it. An empty Skip counts as no skip, so it can lead to the
    // note as well.
    const int skip = draft.shown(RecordField::ScanSkip);
    if (skip != m_skip && !draft.takes(RecordField::ScanSkip)) {
        note("Skip",
             Texts::tr("%1 not stored: channel 1 cannot change its scan skip (%2)")
                 .arg(plain(m_row.cell("Skip")), skip ? QStringLiteral("S") : Texts::tr("empty")));
    } else {
        draft.tick(RecordField::ScanSkip, m_skip);
    }
    // A hidden AM box keeps its state, as in the window.
    if (draft.takes(RecordField::Am))
        draft.tick(RecordField::Am, m_am);
    for (const RecordFieldSpec *flag : CsvFlagFields()) {
        const QString cell = m_row.cell(flag->csv);
        // An empty flag cell keeps the draft's value, unlike Skip and TagDisplay, which are given
        // a value even when their cells are empty.
        if (cell.isEmpty())
            continue;
        if (const ValueCheck refusal = draft.tick(flag->field, cell.toInt()))
            return refusalOf(flag->csv, cell, *refusal);
    }
    // enter() has already set Used, so only Masked and Open are left to do.
    if (m_status == ChannelStatusCode::Used)
        return std::nullopt;
    if (ValueCheck refusal = draft.setStatus(m_status)) {
        refusal->text += Texts::tr(" (channel 1 is always Used)");
        return refusalOf("Status", ChannelStatusText(int(m_status)), *refusal);
    }
    return std::nullopt;
}

std::optional<CsvRefusal> RowPlan::enter(ChannelDraft &draft) {
    // The channel is made Used before any value goes in, and the row's Masked or Open is set only
    // after the last one. Frequencies go in before the options.
    draft.setStatus(ChannelStatusCode::Used);
    if (std::optional<CsvRefusal> refusal = enterFrequencies(draft))
        return refusal;
    return enterOptions(draft);
}

QStringList RowPlan::notes(const RecordValues &stored) const {
    // Works on a copy, so calling it again does not double the notes.
    QStringList notes = m_notes;
    const auto note = [&](const char *column, qint64 written, qint64 kept, const QString &shown) {
        // Compares hertz, not text: "145.5" and "145.500000" are the same value and give no note.
        if (written != kept) {
            notes << Texts::tr("line %1, %2: %3 stored as %4")
                         .arg(m_row.line())
                         .arg(QLatin1String(column), m_row.cell(column), shown);
        }
    };
    note("Frequency", m_rx, stored.rxFrequency, FormatFrequency(stored.rxFrequency));
    // The Offset of a split is held against the transmit frequency, as that is where
    // enterFrequencies put it.
    if (m_direction == OffsetDirectionCode::Split)
        note("Offset", m_offset, stored.txFrequency, FormatFrequency(stored.txFrequency));
    if (m_direction == OffsetDirectionCode::Split && m_splitShift) {
        note("RepeaterOffset", *m_splitShift, stored.repeaterOffset,
             FormatOffset(stored.repeaterOffset));
    } else if (m_direction != OffsetDirectionCode::None)
        note("Offset", m_offset, stored.repeaterOffset, FormatOffset(stored.repeaterOffset));
    return notes;
}
