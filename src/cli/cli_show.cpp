#include "cli/cli.h"
#include "cli/compact_json.h"
#include "image/dtmf_codec.h"
#include "image/radio_config.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "schema/record_fields.h"
#include "text/channel_row.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr Band kBands[] = {Band::Vhf, Band::Uhf};

QString bandKey(Band band) {
    return QString::fromLatin1(BandName(band));
}

// Every field the record holds, under its key.
void setFields(QJsonObject &fields, const RecordValues &record, RecordKind kind, Band band) {
    for (const RecordFieldSpec &field : RecordFields()) {
        if (!field.key || !field.holdsIn(kind, band))
            continue;
        const QVariant value = field.value(record);
        fields[QLatin1String(field.key)] = value.typeId() == QMetaType::QString
                                               ? QJsonValue(value.toString())
                                               : QJsonValue(value.toLongLong());
    }
}

// A channel's object starts as a copy of one that already holds every key,
// so filling it in replaces values instead of growing the object key by key:
// a folder of backups holds many thousand channels.
QJsonObject channelTemplate(Band band) {
    QJsonObject fields;
    setFields(fields, RecordValues{}, RecordKind::Channel, band);
    fields.insert(QLatin1String("label"), 0);
    return fields;
}

QJsonArray bandChannels(const CloneImage &image, Band band) {
    const int regular = RegularChannels(image, band);
    const QJsonObject blank = channelTemplate(band);
    QJsonArray channels;
    for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
        const RecordValues record = ReadRecord(image, ChannelRecord(image, band, channel));
        QJsonObject fields = blank;
        setFields(fields, record, RecordKind::Channel, band);
        fields[QLatin1String("label")] = ChannelLabel(regular, channel);
        channels.append(fields);
    }
    return channels;
}

QJsonValue channels(const CloneImage &image) {
    if (!IsValidMemoryDivide(image))
        return QJsonValue::Null;
    return QJsonObject{{"VHF", bandChannels(image, Band::Vhf)},
                       {"UHF", bandChannels(image, Band::Uhf)}};
}

QJsonObject records(const CloneImage &image, RecordRef (*record)(Band)) {
    QJsonObject perBand;
    for (Band band : kBands) {
        QJsonObject fields;
        setFields(fields, ReadRecord(image, record(band)), record(band).kind, band);
        perBand.insert(bandKey(band), fields);
    }
    return perBand;
}

QJsonObject config(const CloneImage &image) {
    return {
        {"800 MHz range flag", Get800MHzRangeFlag(image)},
        {"VHF band-plan code", GetVhfBandPlan(image)},
        {"VHF ARS variant flag", GetVhfArsVariant(image)},
        {"VHF wide-receive flag", GetVhfWideReceive(image)},
        {"UHF band-plan code", GetUhfBandPlan(image)},
        {"UHF ARS variant flag", GetUhfArsVariant(image)},
        {"UHF wide-receive flag", GetUhfWideReceive(image)},
        {"cellular-block variant flag", GetCellularVariant(image)},
        {"cellular-block code", GetCellularCode(image)},
    };
}

struct RadioSetting {
    const char *label;
    int (*get)(const CloneImage &);
};

struct BandSetting {
    const char *label;
    int (*get)(const CloneImage &, Band);
};

const RadioSetting kRadioSettings[] = {
    {"APO", GetApo},
    {"Beep", GetBeep},
    {"CW ID", GetCwIdSend},
    {"Dimmer", GetDimmer},
    {"Display Mode", GetDisplayMode},
    {"DTMF Delay", GetDtmfDelay},
    {"DTMF Speed", GetDtmfSpeed},
    {"Lock Mode", GetLockMode},
    {"Tx Lock Mode", GetTxLockMode},
    {"Mic Select", GetMicSelect},
    {"Mute Mode select", GetMuteMode},
    {"Speaker Control", GetSpeakerControl},
    {"T.O.T Time", GetTotTime},
    {"VFO Tracking", GetVfoTracking},
    {"AM Control", GetAmControl},
};

const BandSetting kBandSettings[] = {
    {"ARS", GetArs},
    {"DCS Reverse", GetDcsReverse},
    {"RF SQL", GetRfSql},
    {"Scan Mode", GetScanMode},
    {"Tx Narrow", GetTxNarrow},
};

QJsonObject settings(const CloneImage &image) {
    QJsonObject result;
    for (const RadioSetting &setting : kRadioSettings)
        result.insert(setting.label, setting.get(image));
    for (const BandSetting &setting : kBandSettings) {
        QJsonObject perBand;
        for (Band band : kBands)
            perBand.insert(bandKey(band), setting.get(image, band));
        result.insert(setting.label, perBand);
    }
    for (int key = 0; key < kProgramKeys; ++key)
        result.insert(QStringLiteral("[P%1]").arg(key + 1), GetProgramKey(image, key));
    return result;
}

QJsonArray dtmf(const CloneImage &image) {
    QJsonArray memories;
    for (int memory = 0; memory < kDtmfMemories; ++memory)
        memories.append(GetDtmfMemory(image, memory));
    return memories;
}

std::optional<QJsonObject> showFile(const QString &path, QTextStream &err) {
    const std::optional<CloneImage> image = LoadImageForCli(path, err);
    if (!image)
        return std::nullopt;
    if (!IsValidMemoryDivide(*image)) {
        err << "Warning: the memory divide words of " << path
            << " hold no valid split; channels shown as null\n";
    }
    const MemoryDivide divide = GetMemoryDivide(*image);
    return QJsonObject{
        {"divide", QJsonObject{{"VHF", divide.vhf}, {"UHF", divide.uhf}}},
        {"config", config(*image)},
        {"channels", channels(*image)},
        {"vfo", records(*image, VfoRecord)},
        {"home", records(*image, HomeRecord)},
        {"settings", settings(*image)},
        {"cwId", GetCwIdText(*image)},
        {"dtmf", dtmf(*image)},
    };
}
}  // namespace

// One file gives one indented document; several give one compact document
// per line, each naming its file, so a script reads them line by line.
int CliShow(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const auto option = [](const QString &argument) { return argument.startsWith('-'); };
    if (arguments.isEmpty() || std::any_of(arguments.begin(), arguments.end(), option)) {
        err << "Usage: qx2480-cli show FILE.eep...\n";
        return kCliUsageError;
    }
    if (arguments.size() == 1) {
        const std::optional<QJsonObject> shown = showFile(arguments.first(), err);
        if (!shown)
            return kCliFailure;
        out << QString::fromUtf8(QJsonDocument(*shown).toJson());
        return 0;
    }
    int result = 0;
    for (const QString &path : arguments) {
        std::optional<QJsonObject> shown = showFile(path, err);
        if (!shown) {
            result = kCliFailure;
            continue;
        }
        shown->insert("file", path);
        QString line;
        AppendCompactJson(line, *shown);
        out << line << '\n';
    }
    return result;
}
