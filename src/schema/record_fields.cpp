/*
 * Holds one table that describes the fields of a record, and the small functions its rows point
 * to. A row ties a field to its place in RecordValues, to its accessors in the clone image, and to
 * its names, help text and list column. Values cross between these as QVariant, so callers can
 * loop over the rows without knowing a field's type. Lookup, translation, the list's columns and
 * the comparison of two RecordValues are all derived from the table, which is built once and stays
 * unchanged afterwards.
 */
#include "schema/record_fields.h"

#include <QCoreApplication>

#include <algorithm>
#include <type_traits>

namespace {
// Codes travel as the plain numbers they are stored as, so the JSON, CSV and
// compare readers see the same values for every field.
template <typename T>
QVariant asVariant(const T &value) {
    if constexpr (std::is_enum_v<T>)
        return int(value);
    else
        return QVariant::fromValue(value);
}

// The inverse of asVariant: an enum is rebuilt from its number. The number is not checked against
// the enumerators, and a variant that cannot be converted gives zero or an empty value, so callers
// must pass a value that suits the field.
template <typename T>
T fromVariant(const QVariant &value) {
    if constexpr (std::is_enum_v<T>)
        return T(value.toInt());
    else
        return value.value<T>();
}

// The member pointer is a template argument rather than a parameter, so each instantiation is a
// plain function with the same signature. That is what lets fields of type int, qint64, QString
// and the enums share one column of function pointers in the table.
template <typename T, T RecordValues::*member>
QVariant value(const RecordValues &values) {
    return asVariant(values.*member);
}

// The counterpart of value() for the same member. A row must name the same type and member in
// both, as the compiler does not compare the two columns.
template <typename T, T RecordValues::*member>
void assign(RecordValues &values, const QVariant &value) {
    values.*member = fromVariant<T>(value);
}

// Wraps a typed image getter in the same way. It takes the field straight from the image, whereas
// value() takes it from a RecordValues that is already filled.
template <typename T, T (*get)(const CloneImage &, const RecordRef &)>
QVariant read(const CloneImage &image, const RecordRef &record) {
    return asVariant(get(image, record));
}

// Sets a number field to `widest` or to zero.
template <typename T, void (*set)(CloneImage &, const RecordRef &, T), T widest>
void fill(CloneImage &image, const RecordRef &record, bool high) {
    set(image, record, high ? widest : T(0));
}

// Written from the Rx frequency, never read by the radio's tools: it reads
// as the bit it is.
QVariant read800MHzFlag(const CloneImage &image, const RecordRef &record) {
    // Works on a copy, so the caller's image keeps its flag. Setting the flag to 1 changes nothing
    // if it was 1 already, so equal images mean 1; if it was 0, the copy now differs and the
    // result is 0. This relies on Set800MHzFlag changing nothing but the flag.
    CloneImage set = image;
    Set800MHzFlag(set, record, 1);
    return set == image ? 1 : 0;
}

// The tag is text, so the generic fill with a number or zero does not fit. High writes six
// characters, the longest tag the row's help text allows, and low writes an empty one.
void fillTag(CloneImage &image, const RecordRef &record, bool high) {
    SetTag(image, record, high ? QStringLiteral("??????") : QString());
}

// Switches between two named codes, Masked and Open; ChannelStatusCode::Used is not written by
// either choice.
void fillStatus(CloneImage &image, const RecordRef &record, bool high) {
    SetChannelStatus(image, record, high ? ChannelStatusCode::Masked : ChannelStatusCode::Open);
}

// The low 32 bits set, 4294967295. The 64-bit type keeps it positive, where a 32-bit signed
// integer could not hold it. The three frequency fields use it as their widest value.
constexpr qint64 kAllBits = 0xFFFFFFFFLL;
// Position -1 keeps a field out of ListColumnFields, which takes positions from 0 up.
constexpr ListColumn kNoColumn = {-1, nullptr, 0};

// Built on first use: the edit floor's tables of controls are built from it
// while the program starts.
const QList<RecordFieldSpec> &declaredFields() {
    // The rows must stand in the order of the RecordField enumerators, because RecordFieldSpecOf
    // uses the enumerator as an index; a row inserted elsewhere would shift the fields after it.
    // Within a row the initializers go by position, so two neighbouring strings swapped by mistake
    // still compile. QT_TRANSLATE_NOOP only marks a text for translation and leaves the source
    // text in the table. The 800 MHz flag has null value and assign functions, as well as null
    // names, so code that loops over the rows must test these before using them.
    static const QList<RecordFieldSpec> fields = {
        {RecordField::Status, QT_TRANSLATE_NOOP("RecordFields", "Status"), "ChannelStatus",
         FieldScope::Channels, FieldText::Status, value<ChannelStatusCode, &RecordValues::status>,
         assign<ChannelStatusCode, &RecordValues::status>, "Status",
         read<ChannelStatusCode, GetChannelStatus>, fillStatus, kNoColumn, "status",
         "Used Masked Open; channels (channel 1: Used)", nullptr},
        {RecordField::ScanSkip,
         QT_TRANSLATE_NOOP("RecordFields", "Scan Skip"),
         "ScanSkip",
         FieldScope::Channels,
         FieldText::Skip,
         value<int, &RecordValues::scanSkip>,
         assign<int, &RecordValues::scanSkip>,
         "Skip",
         read<int, GetScanSkip>,
         fill<int, SetScanSkip, 1>,
         {8, QT_TRANSLATE_NOOP("ChannelList", "Skip"), 800},
         "skip",
         "0 1; channels but channel 1",
         "chkScanSkip"},
        {RecordField::TagDisplay, QT_TRANSLATE_NOOP("RecordFields", "Tag Display"), "TagDisplay",
         FieldScope::Channels, FieldText::OnOff, value<int, &RecordValues::tagDisplay>,
         assign<int, &RecordValues::tagDisplay>, "TagDisplay", read<int, GetTagDisplay>,
         fill<int, SetTagDisplay, 1>, kNoColumn, "tag-display", "0 1; channels", "chkTag"},
        {RecordField::Tag,
         QT_TRANSLATE_NOOP("RecordFields", "Tag"),
         "Tag",
         FieldScope::Channels,
         FieldText::Tag,
         value<QString, &RecordValues::tag>,
         assign<QString, &RecordValues::tag>,
         "Name",
         read<QString, GetTag>,
         fillTag,
         {0, QT_TRANSLATE_NOOP("ChannelList", "Tag"), 1000},
         "tag",
         "up to 6 characters; channels, after tag-display=1",
         "txtTag"},
        {RecordField::OffsetDirection,
         QT_TRANSLATE_NOOP("RecordFields", "Offset Direction"),
         "OffsetDirection",
         FieldScope::Records,
         FieldText::Direction,
         value<OffsetDirectionCode, &RecordValues::offsetDirection>,
         assign<OffsetDirectionCode, &RecordValues::offsetDirection>,
         "Duplex",
         read<OffsetDirectionCode, GetOffsetDirection>,
         fill<OffsetDirectionCode, SetOffsetDirection, OffsetDirectionCode::Split>,
         {2, QT_TRANSLATE_NOOP("ChannelList", "Shift"), 1000},
         "offset-mode",
         "None Plus Minus; Home and channels also Transmit",
         "cmbTxOffset"},
        {RecordField::RxFrequency,
         QT_TRANSLATE_NOOP("RecordFields", "Rx Frequency"),
         "RxFrequency",
         FieldScope::Records,
         FieldText::Frequency,
         value<qint64, &RecordValues::rxFrequency>,
         assign<qint64, &RecordValues::rxFrequency>,
         "Frequency",
         read<qint64, GetRxFrequency>,
         fill<qint64, SetRxFrequency, kAllBits>,
         {1, QT_TRANSLATE_NOOP("ChannelList", "Freq"), 1000},
         "rx",
         "receive frequency in MHz as typed: 145.5",
         "txtRxFreq"},
        {RecordField::TxFrequency, QT_TRANSLATE_NOOP("RecordFields", "Tx Frequency"), "TxFrequency",
         FieldScope::Records, FieldText::Frequency, value<qint64, &RecordValues::txFrequency>,
         assign<qint64, &RecordValues::txFrequency>, "Offset", read<qint64, GetTxFrequency>,
         fill<qint64, SetTxFrequency, kAllBits>, kNoColumn, "tx",
         "transmit frequency in MHz (after offset-mode=Transmit)", "txtTxFreq"},
        {RecordField::RepeaterOffset, QT_TRANSLATE_NOOP("RecordFields", "Offset Frequency"),
         "RepeaterOffset", FieldScope::Records, FieldText::Offset,
         value<qint64, &RecordValues::repeaterOffset>,
         assign<qint64, &RecordValues::repeaterOffset>, "Offset", read<qint64, GetRepeaterOffset>,
         fill<qint64, SetRepeaterOffset, kAllBits>, kNoColumn, "offset",
         "repeater offset in MHz: 0.6 (offset-mode Plus or Minus)", "txtRptSftFreq"},
        {RecordField::RxStep,
         QT_TRANSLATE_NOOP("RecordFields", "Rx Step"),
         "RxStep",
         FieldScope::Records,
         FieldText::Step,
         value<StepCode, &RecordValues::rxStep>,
         assign<StepCode, &RecordValues::rxStep>,
         "TStep",
         read<StepCode, GetRxStep>,
         fill<StepCode, SetRxStep, StepCode(15)>,
         {3, QT_TRANSLATE_NOOP("ChannelList", "Step"), 800},
         "rx-step",
         "5KHz 10kHz 12.5kHz 15kHz 20kHz 25kHz 50kHz (below 800 MHz)",
         "cmbRxStep"},
        {RecordField::TxStep, QT_TRANSLATE_NOOP("RecordFields", "Tx Step"), "TxStep",
         FieldScope::Records, FieldText::Step, value<StepCode, &RecordValues::txStep>,
         assign<StepCode, &RecordValues::txStep>, "TxStep", read<StepCode, GetTxStep>,
         fill<StepCode, SetTxStep, StepCode(15)>, kNoColumn, "tx-step",
         "as rx-step, for the transmit frequency (after offset-mode=Transmit)", "cmbTxStep"},
        {RecordField::ToneMode,
         QT_TRANSLATE_NOOP("RecordFields", "Tone Mode"),
         "ToneMode",
         FieldScope::Records,
         FieldText::ToneMode,
         value<ToneModeCode, &RecordValues::toneMode>,
         assign<ToneModeCode, &RecordValues::toneMode>,
         "Tone",
         read<ToneModeCode, GetToneMode>,
         fill<ToneModeCode, SetToneMode, ToneModeCode(15)>,
         {4, QT_TRANSLATE_NOOP("ChannelList", "Tone"), 800},
         "tone-mode",
         "OFF ENC ENC+DEC BELL DCS",
         "cmbToneMode"},
        {RecordField::Ctcss,
         QT_TRANSLATE_NOOP("RecordFields", "CTCSS"),
         "CtcssIndex",
         FieldScope::Records,
         FieldText::Ctcss,
         value<int, &RecordValues::ctcssIndex>,
         assign<int, &RecordValues::ctcssIndex>,
         "rToneFreq",
         read<int, GetCtcssIndex>,
         fill<int, SetCtcssIndex, 255>,
         {5, QT_TRANSLATE_NOOP("ChannelList", "CTCSS"), 800},
         "ctcss",
         "67.0 69.3 ... 254.1 (ENC ENC+DEC BELL)",
         "cmbTSQFreq"},
        {RecordField::Dcs,
         QT_TRANSLATE_NOOP("RecordFields", "DCS"),
         "DcsIndex",
         FieldScope::Records,
         FieldText::Dcs,
         value<int, &RecordValues::dcsIndex>,
         assign<int, &RecordValues::dcsIndex>,
         "DtcsCode",
         read<int, GetDcsIndex>,
         fill<int, SetDcsIndex, 255>,
         {6, QT_TRANSLATE_NOOP("ChannelList", "DCS"), 800},
         "dcs",
         "023 025 ... 754 (tone-mode DCS)",
         "cmbDCSCode"},
        {RecordField::Am, QT_TRANSLATE_NOOP("RecordFields", "AM"), "AmReceive", FieldScope::Vhf,
         FieldText::OnOff, value<int, &RecordValues::amReceive>,
         assign<int, &RecordValues::amReceive>, "Mode", read<int, GetAmReceive>,
         fill<int, SetAmReceive, 1>, kNoColumn, "am", "0 1; VHF, on radios that show the AM Rx box",
         "chkAMRx"},
        {RecordField::Flag800MHz, QT_TRANSLATE_NOOP("RecordFields", "800 MHz Flag"), nullptr,
         FieldScope::Records, FieldText::Bit, nullptr, nullptr, nullptr, read800MHzFlag,
         fill<int, Set800MHzFlag, 1>, kNoColumn, nullptr, nullptr, nullptr},
        {RecordField::PacketSpeed,
         QT_TRANSLATE_NOOP("RecordFields", "Packet Speed"),
         "PacketSpeed",
         FieldScope::Records,
         FieldText::Packet,
         value<PacketSpeedCode, &RecordValues::packetSpeed>,
         assign<PacketSpeedCode, &RecordValues::packetSpeed>,
         "PacketSpeed",
         read<PacketSpeedCode, GetPacketSpeed>,
         fill<PacketSpeedCode, SetPacketSpeed, PacketSpeedCode::Bps9600>,
         {9, QT_TRANSLATE_NOOP("ChannelList", "Packet"), 800},
         "packet",
         "1200bps 9600bps",
         "cmbPacketSpeed"},
        {RecordField::TxPower,
         QT_TRANSLATE_NOOP("RecordFields", "Tx Power"),
         "TxPower",
         FieldScope::Records,
         FieldText::Power,
         value<TxPowerCode, &RecordValues::txPower>,
         assign<TxPowerCode, &RecordValues::txPower>,
         "Power",
         read<TxPowerCode, GetTxPower>,
         fill<TxPowerCode, SetTxPower, TxPowerCode(15)>,
         {7, QT_TRANSLATE_NOOP("ChannelList", "TxPwr"), 800},
         "power",
         "LOW MID2 MID1 HIGH",
         "cmbTxPower"},
    };
    return fields;
}
}  // namespace

// Each scope tests one thing only: Channels looks at the kind and ignores the band, while Vhf
// looks at the band and accepts every kind of record.
bool RecordFieldSpec::holdsIn(RecordKind kind, Band band) const {
    switch (scope) {
        case FieldScope::Channels:
            return kind == RecordKind::Channel;
        case FieldScope::Vhf:
            return band == Band::Vhf;
        case FieldScope::Records:
            // Records holds everywhere and leaves the switch for the final return. A scope added
            // without a case of its own would also end there and hold in every record.
            break;
    }
    return true;
}

const QList<RecordFieldSpec> &RecordFields() {
    return declaredFields();
}

// A direct index instead of a search, with no range check of its own, so the field must be an
// enumerator that has a row. The reference stays valid until the program ends, as the table is
// static.
const RecordFieldSpec &RecordFieldSpecOf(RecordField field) {
    return RecordFields()[int(field)];
}

// The context "RecordFields" must match the one in the table's QT_TRANSLATE_NOOP marks, or the
// lookup finds nothing and gives back the source text. Translating on each call, not when the
// table is built, lets the name follow the translators installed at that moment.
QString RecordFieldName(RecordField field) {
    return QCoreApplication::translate("RecordFields", RecordFieldSpecOf(field).name);
}

// The pointers lead into the static table, so they stay valid for callers and must not be deleted.
QList<const RecordFieldSpec *> ListColumnFields() {
    static const QList<const RecordFieldSpec *> columns = [] {
        QList<const RecordFieldSpec *> listed;
        for (const RecordFieldSpec &field : RecordFields()) {
            if (field.list.position >= 0)
                listed.append(&field);
        }
        // The table's order is not the order on screen: Scan Skip comes before Tag there, but its
        // position is 8 and Tag's is 0, so Tag moves to the front. Positions must be distinct,
        // since std::sort does not keep the order of equal ones. The rows now use 0 to 9 once
        // each.
        std::sort(listed.begin(), listed.end(),
                  [](const auto *a, const auto *b) { return a->list.position < b->list.position; });
        return listed;
    }();
    return columns;
}

// Goes through the table, so a new row with a value function joins the comparison by itself, while
// a member of RecordValues without a row does not affect the result. Scope plays no part: fields
// that do not hold in a given record are compared as well.
bool operator==(const RecordValues &a, const RecordValues &b) {
    for (const RecordFieldSpec &field : RecordFields()) {
        // The 800 MHz flag has no value function and is skipped here; calling the null pointer
        // would crash.
        if (field.value && field.value(a) != field.value(b))
            return false;
    }
    return true;
}

// Defined through ==, so the two cannot disagree when fields are added.
bool operator!=(const RecordValues &a, const RecordValues &b) {
    return !(a == b);
}
