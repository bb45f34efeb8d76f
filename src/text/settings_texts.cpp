/*
 * Supplies the words for the codes of the common settings. A list is built anew on each call, and
 * an item's index is its code, so the order of the items must match what the image stores.
 * SettingItemTexts picks the list for a kind of setting, and SettingValueText looks a code up in
 * it, after dealing with the kinds that have no list. QT_TRANSLATE_NOOP only marks words for
 * translation: the lists themselves hold English.
 */
#include "text/settings_texts.h"

#include "text/code_texts.h"

#include <QCoreApplication>

namespace {
constexpr int kApoSteps = 24;  // half hours
constexpr int kTotMinutes = 30;
constexpr int kDimmerLevels = 8;

QStringList texts(std::initializer_list<const char *> items) {
    QStringList result;
    for (const char *item : items)
        result << QString::fromLatin1(item);
    return result;
}
}  // namespace

QStringList ApoTexts() {
    // "OFF" takes index 0, so that the item added for n below lands at index n.
    QStringList result{QLatin1String(QT_TRANSLATE_NOOP("CodeTexts", "OFF"))};
    for (int n = 1; n <= kApoSteps; ++n)
        result << QString::number(n / 2.0, 'f', 1) + QLatin1Char('H');
    return result;
}

// "OFF" is code 1 here, while the other lists that have it put it at code 0.
QStringList DisplayModeTexts() {
    return texts({"FREQ", "OFF", "DC IN", "CW ID"});
}

QStringList DtmfDelayTexts() {
    return texts({"50ms", "250ms", "450ms", "750ms", "1000ms"});
}

QStringList DtmfSpeedTexts() {
    return texts({"50ms", "75ms", "100ms"});
}

QStringList BandChoiceTexts() {
    return texts({QT_TRANSLATE_NOOP("CodeTexts", "OFF"), QT_TRANSLATE_NOOP("CodeTexts", "Band A"),
                  QT_TRANSLATE_NOOP("CodeTexts", "Band B"),
                  QT_TRANSLATE_NOOP("CodeTexts", "Both")});
}

QStringList MicSelectTexts() {
    return texts({"TP-61", "TP-83"});
}

QStringList MuteModeTexts() {
    return texts({QT_TRANSLATE_NOOP("CodeTexts", "OFF"), QT_TRANSLATE_NOOP("CodeTexts", "Auto")});
}

QStringList TotTimeTexts() {
    QStringList result{QLatin1String(QT_TRANSLATE_NOOP("CodeTexts", "OFF"))};
    // The code is the number of minutes, so code 10 reads "10M".
    for (int n = 1; n <= kTotMinutes; ++n)
        result << QString::number(n) + QLatin1Char('M');
    return result;
}

// Codes run from 0 for "LOW" to 10 for "PRI". An item put in between would shift the meaning of
// the stored codes after it.
QStringList ProgramKeyTexts() {
    return texts({"LOW", "TONE", "MHz", "REV", "HOME", "BAND", "VFO/MR", "SQL OFF", "T.CALL",
                  "RPTR", "PRI"});
}

QStringList RfSqlTexts() {
    return texts({QT_TRANSLATE_NOOP("CodeTexts", "OFF"), "S-1", "S-5", "S-9", "S-Full"});
}

QStringList ScanModeTexts() {
    return texts({"BUSY", "TIME"});
}

QStringList DcsReverseTexts() {
    return texts({"TRX Normal", "RX Reverse", "TX Reverse", "TRX Reverse"});
}

QStringList AmControlTexts() {
    return texts(
        {QT_TRANSLATE_NOOP("CodeTexts", "Inhibit"), "AM", QT_TRANSLATE_NOOP("CodeTexts", "Auto")});
}

QString DimmerLevelText(int level) {
    if (level >= 0 && level < kDimmerLevels)
        return QString::number(level);
    return QLatin1Char('?') + QString::number(level);
}

QStringList SettingItemTexts(SettingText text) {
    switch (text) {
        case SettingText::Apo:
            return ApoTexts();
        case SettingText::DisplayMode:
            return DisplayModeTexts();
        case SettingText::DtmfDelay:
            return DtmfDelayTexts();
        case SettingText::DtmfSpeed:
            return DtmfSpeedTexts();
        case SettingText::BandChoice:
            return BandChoiceTexts();
        case SettingText::MicSelect:
            return MicSelectTexts();
        case SettingText::MuteMode:
            return MuteModeTexts();
        case SettingText::TotTime:
            return TotTimeTexts();
        case SettingText::ProgramKey:
            return ProgramKeyTexts();
        case SettingText::RfSql:
            return RfSqlTexts();
        case SettingText::ScanMode:
            return ScanModeTexts();
        case SettingText::DcsReverse:
            return DcsReverseTexts();
        case SettingText::AmControl:
            return AmControlTexts();
        // These two kinds have no list and leave the switch for the empty result.
        case SettingText::OnOff:
        case SettingText::Dimmer:
            break;
    }
    return {};
}

QString SettingValueText(const SettingSpec &setting, int code) {
    // Dimmer and on/off come before the lookup: their list is empty, so any code would otherwise
    // read as "?" and the number.
    if (setting.text == SettingText::Dimmer)
        return DimmerLevelText(code);
    if (setting.text == SettingText::OnOff)
        return OnOffText(code);
    const QStringList items = SettingItemTexts(setting.text);
    // RfSql has five items, so code 4 gives "S-Full" and code 5 gives "?5". A negative code fails
    // the first test and reads like "?-1".
    return code >= 0 && code < items.size() ? items[code]
                                            : QLatin1Char('?') + QString::number(code);
}
