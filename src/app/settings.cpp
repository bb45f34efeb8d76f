/*
 * Maps the editor's settings to keys of an INI file, with defaults and limits applied on the way.
 * Calls share no state: each read or write loads the file anew through iniFile(). A write sets its
 * own keys in the loaded lines and saves them, so other keys and lines survive. While a location's
 * path does not exist, its fallback is what gets loaded, and so the first successful write carries
 * the old settings over to the new path.
 */
#include "app/settings.h"

#include "app/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

const QString kSettingsFileName = QStringLiteral("QX2480.INI");

namespace {
const QString kMain = QStringLiteral("Main");
const QString kComPort = QStringLiteral("COM_PORT");
const QString kWidth = QStringLiteral("WIDTH");
const QString kHeight = QStringLiteral("HIGHT");  // the key's established spelling
const QString kFilePath = QStringLiteral("FILEPATH");
const QString kPortName = QStringLiteral("PORT_NAME");
const QString kSerialTrace = QStringLiteral("SERIAL_TRACE");
const QString kTraceFile = QStringLiteral("TRACE_FILE");
const QString kLanguage = QStringLiteral("LANGUAGE");
// Applied when a string is read, to a default handed to GetIniString() as well.
constexpr int kMaxStringLength = 1023;
// Sizes are kept as 16-bit signed numbers; a larger window is remembered at
// the largest size the file can hold instead of being lost.
constexpr int kMaxStoredSize = 32767;
constexpr int kDefaultListWidth = 7320;
constexpr int kDefaultListHeight = 7080;

QString bandSection(Band band) {
    return band == Band::Vhf ? QStringLiteral("VHF") : QStringLiteral("UHF");
}

// Used on reading and on writing: -5 becomes 0 and 40000 becomes 32767.
int storableSize(int twips) {
    return qBound(0, twips, kMaxStoredSize);
}

// Stops at the first character that is not a digit: "12abc" gives 12, while "-5", "abc" and an
// empty text give 0.
int leadingDigits(const QString &text) {
    qint64 number = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Limited at each digit, so a long row of digits ends at the largest int and the 64-bit
        // number cannot overflow either.
        number = qMin<qint64>(number * 10 + (c.unicode() - '0'), std::numeric_limits<int>::max());
    }
    return int(number);
}

IniFile iniFile(const SettingsLocation &location) {
    return IniFile(location.path, location.fallback);
}
}  // namespace

// Prefers the file beside the program: an existing one must be writable, a missing one needs a
// writable folder. Otherwise the file goes to `configFolder`, and one that exists beside the
// program becomes the fallback, so its settings are still read.
SettingsLocation DefaultSettingsLocation(const QString &programFolder,
                                         const QString &configFolder) {
    const QFileInfo beside(QDir(programFolder).filePath(kSettingsFileName));
    const bool usable =
        beside.exists() ? beside.isWritable() : QFileInfo(programFolder).isWritable();
    if (usable)
        return beside.filePath();
    // The folder may not exist yet, and a later save needs it.
    QDir().mkpath(configFolder);
    const QString own = QDir(configFolder).filePath(kSettingsFileName);
    if (beside.exists())
        return {own, beside.filePath()};
    return own;
}

int GetIniInt(const QString &section, const QString &key, int defaultValue,
              const SettingsLocation &file) {
    const std::optional<QString> value = iniFile(file).value(section, key);
    // The default stands in for a missing key; a key without leading digits gives 0.
    return value ? leadingDigits(*value) : defaultValue;
}

QString GetIniString(const QString &section, const QString &key, const QString &defaultValue,
                     const SettingsLocation &file) {
    return iniFile(file).value(section, key).value_or(defaultValue).left(kMaxStringLength);
}

// Loads the file just to learn whether it was refused; empty when there is nothing to tell.
QString UnusedSettingsFileNote(const SettingsLocation &file) {
    const QString refusal = iniFile(file).refusal();
    if (refusal.isEmpty())
        return refusal;
    return QStringLiteral(
               "settings file %1; not used: the editor starts with the default "
               "settings and leaves the file as it is")
        .arg(refusal);
}

MainSettings ReadMainSettings(const SettingsLocation &file) {
    // One load serves all the keys below, so they come from the same state of the file.
    const IniFile ini = iniFile(file);
    const auto integer = [&ini](const QString &key, int defaultValue) {
        const std::optional<QString> value = ini.value(kMain, key);
        return value ? leadingDigits(*value) : defaultValue;
    };
    MainSettings settings;
    settings.port = integer(kComPort, 1);
    // The ports by number are 1 to 4. A 0, a 7 or a text without digits ends at 1, like a missing
    // key.
    if (settings.port < 1 || settings.port > 4)
        settings.port = 1;
    // The default is the value the fresh MainSettings already holds.
    settings.width = storableSize(integer(kWidth, settings.width));
    settings.height = storableSize(integer(kHeight, settings.height));
    // Tells a remembered size from the defaults: one key of the two is not enough.
    settings.sizeStored = ini.value(kMain, kWidth) && ini.value(kMain, kHeight);
    settings.filePath = ini.value(kMain, kFilePath).value_or(QString()).left(kMaxStringLength);
    settings.portName = ini.value(kMain, kPortName).value_or(QString()).left(kMaxStringLength);
    return settings;
}

bool WriteMainSettings(const SettingsLocation &file, const MainSettings &settings) {
    // Starts from the file as it is now, so keys not set here, such as LANGUAGE, keep their
    // values.
    IniFile ini = iniFile(file);
    ini.setValue(kMain, kComPort, QString::number(settings.port));
    ini.setValue(kMain, kWidth, QString::number(storableSize(settings.width)));
    ini.setValue(kMain, kHeight, QString::number(storableSize(settings.height)));
    ini.setValue(kMain, kFilePath, settings.filePath);
    ini.setValue(kMain, kPortName, settings.portName);
    return ini.save();
}

// The two sizes fall back separately: with WIDTH alone in the file the height is 7080, and the
// last field is false as one key is missing.
WindowSize ReadListSize(const SettingsLocation &file, Band band) {
    const QString section = bandSection(band);
    const IniFile ini = iniFile(file);
    const std::optional<QString> width = ini.value(section, kWidth);
    const std::optional<QString> height = ini.value(section, kHeight);
    return {storableSize(width ? leadingDigits(*width) : kDefaultListWidth),
            storableSize(height ? leadingDigits(*height) : kDefaultListHeight), width && height};
}

// Sets the two keys in the band's own section, so the other band's size is left alone.
bool WriteListSize(const SettingsLocation &file, Band band, WindowSize size) {
    IniFile ini = iniFile(file);
    ini.setValue(bandSection(band), kWidth, QString::number(storableSize(size.width)));
    ini.setValue(bandSection(band), kHeight, QString::number(storableSize(size.height)));
    return ini.save();
}

QString DefaultTracePath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name no documents folder, or one that does not exist; the home folder then
    // takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("qx2480-serial-trace.txt"));
}

TraceSettings ReadTraceSettings(const SettingsLocation &file) {
    const IniFile ini = iniFile(file);
    TraceSettings settings;
    // On for a number other than 0: "1" switches the trace on, while a missing key, "0" and "yes"
    // leave it off.
    settings.enabled = leadingDigits(ini.value(kMain, kSerialTrace).value_or(QString())) != 0;
    settings.path = ini.value(kMain, kTraceFile).value_or(QString()).left(kMaxStringLength);
    // An empty TRACE_FILE counts as a missing one.
    if (settings.path.isEmpty())
        settings.path = DefaultTracePath();
    return settings;
}

bool WriteTraceSettings(const SettingsLocation &file, const TraceSettings &settings) {
    IniFile ini = iniFile(file);
    ini.setValue(kMain, kSerialTrace, settings.enabled ? QStringLiteral("1") : QStringLiteral("0"));
    ini.setValue(kMain, kTraceFile, settings.path);
    return ini.save();
}

QString ReadLanguage(const SettingsLocation &file) {
    // IniFile keeps blanks inside quotes, so this second trimming turns a quoted " de " into "de".
    // Empty when no language is stored.
    return iniFile(file).value(kMain, kLanguage).value_or(QString()).trimmed();
}

bool WriteLanguage(const SettingsLocation &file, const QString &language) {
    IniFile ini = iniFile(file);
    ini.setValue(kMain, kLanguage, language);
    return ini.save();
}
