/*
 * Maps stored codes to fixed texts through one array per kind of code, with the code as the index.
 * Each public function passes its array to lookUp, which also handles codes outside it. The
 * results are the untranslated texts; ShownCodeText is a separate last step for display.
 * Reordering an array changes what existing images appear to hold.
 */
#include "text/code_texts.h"

#include "image/record_codes.h"

#include <QCoreApplication>

#include <array>

namespace {
// Takes the array's length from its type, so the range check follows the table. With the five tone
// modes, code 4 gives "DCS", code 5 gives "?5" and code -1 gives "?-1".
template <std::size_t N>
QString lookUp(const std::array<const char *, N> &texts, int code) {
    if (code >= 0 && code < int(N))
        return QString::fromLatin1(texts[code]);
    return QLatin1Char('?') + QString::number(code);
}

// The declared count catches only surplus texts, which fail to compile. A missing one leaves a
// null pointer at the end, and that code would show as empty text instead of "?" and its number;
// the same holds for the other arrays sized by a count.
const std::array<const char *, kStepCount> kStepTexts = {
    "5KHz", "10kHz", "12.5kHz", "15kHz", "20kHz", "25kHz", "50kHz",
};

const std::array<const char *, kOffsetDirectionCount> kOffsetDirectionTexts = {
    QT_TRANSLATE_NOOP("CodeTexts", "None"),
    QT_TRANSLATE_NOOP("CodeTexts", "Plus"),
    QT_TRANSLATE_NOOP("CodeTexts", "Minus"),
    QT_TRANSLATE_NOOP("CodeTexts", "Transmit"),
};

// Only "OFF" is marked for translation; the other modes read the same in every language.
const std::array<const char *, kToneModeCount> kToneModeTexts = {
    QT_TRANSLATE_NOOP("CodeTexts", "OFF"), "ENC", "ENC+DEC", "BELL", "DCS",
};

// Looked up by position, not by frequency: index 12 is "100.0".
const std::array<const char *, kCtcssToneCount> kCtcssTexts = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

// Kept as text because the leading zero is part of the code: index 0 is "023".
const std::array<const char *, kDcsCodeCount> kDcsTexts = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

// In code order, which puts MID2 before MID1: code 1 is "MID2" and code 2 is "MID1".
const std::array<const char *, kTxPowerCount> kTxPowerTexts = {"LOW", "MID2", "MID1", "HIGH"};
const std::array<const char *, 2> kSkipTexts = {QT_TRANSLATE_NOOP("CodeTexts", "OFF"),
                                                QT_TRANSLATE_NOOP("CodeTexts", "Skip")};
const std::array<const char *, kPacketSpeedCount> kPacketTexts = {"1200bps", "9600bps"};
const std::array<const char *, kChannelStatusCount> kStatusTexts = {
    QT_TRANSLATE_NOOP("CodeTexts", "Used"), QT_TRANSLATE_NOOP("CodeTexts", "Masked"),
    QT_TRANSLATE_NOOP("CodeTexts", "Open")};
}  // namespace

QString StepText(int code) {
    return lookUp(kStepTexts, code);
}

QString OffsetDirectionText(int code) {
    return lookUp(kOffsetDirectionTexts, code);
}

QString ToneModeText(int code) {
    return lookUp(kToneModeTexts, code);
}

QString CtcssText(int index) {
    return lookUp(kCtcssTexts, index);
}

QString DcsText(int index) {
    return lookUp(kDcsTexts, index);
}

QString TxPowerText(int code) {
    return lookUp(kTxPowerTexts, code);
}

QString SkipText(int code) {
    return lookUp(kSkipTexts, code);
}

QString PacketText(int code) {
    return lookUp(kPacketTexts, code);
}

// Only 1 reads as "ON"; another nonzero value such as 2 gives "?2", so callers must pass a flag
// reduced to 0 or 1.
QString OnOffText(int value) {
    return lookUp(std::array<const char *, 2>{QT_TRANSLATE_NOOP("CodeTexts", "OFF"),
                                              QT_TRANSLATE_NOOP("CodeTexts", "ON")},
                  value);
}

QString ChannelStatusText(int status) {
    return lookUp(kStatusTexts, status);
}

// The lookup happens at run time with the text itself as the key, so a word is found only if it is
// marked above under the "CodeTexts" context. Qt returns the source text when it finds no
// translation, which lets "12.5kHz" and "?9" pass through.
QString ShownCodeText(const QString &text) {
    return QCoreApplication::translate("CodeTexts", text.toUtf8().constData());
}
