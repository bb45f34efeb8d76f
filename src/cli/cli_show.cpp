/*
 * Turns the image files named on the command line into JSON documents and prints them. CliShow
 * hands one JsonWriter through showFile and writeImage to the small writers, which append straight
 * to its buffer, so they must be called in the order of the output. Nothing sorts the text
 * afterwards: key order is settled by hand in writeImage and kBands, and by sorting for the
 * members built from the field tables. Those sorted lists are static, built on first use and
 * shared by the files of a run.
 */
#include "cli/cli.h"
#include "cli/json_writer.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "schema/dtmf_fields.h"
#include "schema/record_fields.h"
#include "schema/setting_fields.h"
#include "text/channel_row.h"

#include <algorithm>
#include <functional>

// The JSON of show keeps every object's keys sorted, as QJsonObject held them
// when show built a document first: scripts compare the output of versions.

namespace {
// In the order of their keys.
constexpr Band kBands[] = {Band::Uhf, Band::Vhf};

using ValueWriter = std::function<void(JsonWriter &, const CloneImage &)>;

struct Member {
    QByteArray key;
    ValueWriter write;
};

// Compares the bytes of the keys, which for ASCII keys is the order QJsonObject keeps.
template <typename T>
bool keyBefore(const T &a, const T &b) {
    return a.key < b.key;
}

QList<Member> sortedByKey(QList<Member> members) {
    std::sort(members.begin(), members.end(), keyBefore<Member>);
    return members;
}

void writeObject(JsonWriter &json, const QList<Member> &members, const CloneImage &image) {
    json.beginObject();
    for (const Member &member : members) {
        json.key(member.key);
        member.write(json, image);
    }
    json.endObject();
}

// The callback has to write exactly one value, be it a number, an object or an array, because the
// band's key has just been written and waits for it.
void writePerBand(JsonWriter &json, const std::function<void(Band)> &write) {
    json.beginObject();
    for (Band band : kBands) {
        json.key(BandName(band));
        write(band);
    }
    json.endObject();
}

// The function pointer is copied into the closure, so the writer stays usable in a static member
// list after this call has returned.
ValueWriter number(int (*get)(const CloneImage &)) {
    return [get](JsonWriter &json, const CloneImage &image) { json.number(get(image)); };
}

ValueWriter perBand(int (*get)(const CloneImage &, Band)) {
    return [get](JsonWriter &json, const CloneImage &image) {
        // Capturing by reference is enough for the inner lambda, since writePerBand calls it
        // before returning.
        writePerBand(json, [&](Band band) { json.number(get(image, band)); });
    };
}

// A member of a record's object: a field the record holds, or a channel's
// label.
struct RecordMember {
    QByteArray key;
    const RecordFieldSpec *field;  // null for the label
    int type;                      // of the field's value
};

QList<RecordMember> recordMembers(RecordKind kind, Band band) {
    QList<RecordMember> members;
    // The list keeps pointers to the entries of this table, so the table has to outlive it.
    for (const RecordFieldSpec &field : RecordFields()) {
        // The value's type is taken from a default record, once, for writeRecord to switch on.
        // This relies on a field giving the same type for every record.
        if (field.key && field.holdsIn(kind, band))
            members.append({field.key, &field, field.value(RecordValues{}).typeId()});
    }
    if (kind == RecordKind::Channel)
        members.append({"label", nullptr, QMetaType::QString});
    std::sort(members.begin(), members.end(), keyBefore<RecordMember>);
    return members;
}

// Each kind of record's members per band, sorted once for every file.
const QList<RecordMember> &membersOf(RecordKind kind, Band band) {
    static const auto all = [] {
        QMap<QPair<RecordKind, Band>, QList<RecordMember>> members;
        for (RecordKind kind : {RecordKind::Channel, RecordKind::Vfo, RecordKind::Home}) {
            for (Band band : kBands)
                members.insert({kind, band}, recordMembers(kind, band));
        }
        return members;
    }();
    // The find() of a const map gives a reference into it, while value(key) would return a copy of
    // the list. The result is not checked, so a kind missing from the loop above must not be asked
    // for.
    return all.find({kind, band}).value();
}

void writeRecord(JsonWriter &json, const RecordValues &record, RecordKind kind, Band band,
                 const QString &label = {}) {
    json.beginObject();
    for (const RecordMember &member : membersOf(kind, band)) {
        json.key(member.key);
        if (!member.field) {
            json.string(label);
            continue;
        }
        // Taken out as the type it holds, which skips QVariant's conversions.
        const QVariant value = member.field->value(record);
        switch (member.type) {
            case QMetaType::QString:
                json.string(value.value<QString>());
                break;
            case QMetaType::Int:
                json.number(value.value<int>());
                break;
            // A type other than the two above is read as a 64-bit integer; one that cannot be
            // converted would come out as 0.
            default:
                json.number(value.value<qlonglong>());
        }
    }
    json.endObject();
}

void writeChannels(JsonWriter &json, const CloneImage &image) {
    // The key is already written at this point, so null has to stand as its value to keep the
    // document well formed.
    if (!IsValidMemoryDivide(image)) {
        json.null();
        return;
    }
    writePerBand(json, [&](Band band) {
        const int regular = RegularChannels(image, band);
        json.beginArray();
        // Channels count from 1, so item 0 of the array is channel 1.
        for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
            const RecordRef ref = ChannelRecord(image, band, channel);
            // The label reaches the output only when ref.kind is Channel, as no other kind's
            // member list holds one.
            writeRecord(json, ReadRecord(image, ref), ref.kind, band,
                        ChannelLabel(regular, channel));
        }
        json.endArray();
    });
}

void writeRecords(JsonWriter &json, const CloneImage &image, RecordRef (*record)(Band)) {
    writePerBand(json, [&](Band band) {
        const RecordRef ref = record(band);
        writeRecord(json, ReadRecord(image, ref), ref.kind, band);
    });
}

const QList<Member> &configMembers() {
    static const QList<Member> members = [] {
        QList<Member> flags;
        for (const ConfigFlagSpec &flag : ConfigFlags())
            flags.append({flag.name, number(flag.get)});
        return sortedByKey(flags);
    }();
    return members;
}

const QList<Member> &settingsMembers() {
    static const QList<Member> members = [] {
        QList<Member> settings;
        for (const SettingSpec &setting : SettingFields()) {
            const auto get = setting.get;
            // A setting kept per band becomes an object with a number for each band, any other a
            // plain number. The getter wants a band in both cases, so the plain one is given VHF
            // as a fixed choice.
            settings.append({setting.name, setting.perBand
                                               ? perBand(get)
                                               : [get](JsonWriter &json, const CloneImage &image) {
                                                     json.number(get(image, Band::Vhf));
                                                 }});
        }
        return sortedByKey(settings);
    }();
    return members;
}

void writeDivide(JsonWriter &json, const CloneImage &image) {
    const MemoryDivide divide = GetMemoryDivide(image);
    writePerBand(json,
                 [&](Band band) { json.number(band == Band::Vhf ? divide.vhf : divide.uhf); });
}

void writeDtmf(JsonWriter &json, const CloneImage &image) {
    json.beginArray();
    // A memory is known by its place in the array, so the order of DtmfMemories() is part of the
    // output.
    for (const DtmfMemorySpec &memory : DtmfMemories())
        json.string(memory.read(image));
    json.endArray();
}

// The whole image as one JSON object, its members in key order; `file` names
// it when not null.
void writeImage(JsonWriter &json, const CloneImage &image, const QString *file) {
    // A new member has to be put where its key sorts: config stands before cwId because o comes
    // before w.
    json.beginObject();
    json.key("channels");
    writeChannels(json, image);
    json.key("config");
    writeObject(json, configMembers(), image);
    json.key("cwId");
    json.string(GetCwIdText(image));
    json.key("divide");
    writeDivide(json, image);
    // The value of kDtmfKey has to sort between divide and file.
    json.key(kDtmfKey);
    writeDtmf(json, image);
    if (file) {
        json.key("file");
        json.string(*file);
    }
    json.key("home");
    writeRecords(json, image, HomeRecord);
    json.key("settings");
    writeObject(json, settingsMembers(), image);
    json.key("vfo");
    writeRecords(json, image, VfoRecord);
    json.endObject();
}

// Writes the file's document and ends its line.
bool showFile(JsonWriter &json, const QString &path, bool named, QTextStream &err) {
    // Loading comes before the first write, so a file that fails leaves nothing in the buffer to
    // print.
    const std::optional<CloneImage> image = LoadImageForCli(path, err);
    if (!image)
        return false;
    // The warning goes to the error stream, which keeps the output readable as JSON, and the file
    // still counts as shown.
    if (!IsValidMemoryDivide(*image)) {
        err << "Warning: the memory divide words of " << path
            << " hold no valid split; channels shown as null\n";
    }
    writeImage(json, *image, named ? &path : nullptr);
    json.endLine();
    return true;
}
}  // namespace

// One file gives one indented document; several give one compact document
// per line, each naming its file, so a script reads them line by line.
int CliShow(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const auto option = [](const QString &argument) { return argument.startsWith('-'); };
    // An argument with a leading dash is refused even if a file has that name; such a file can be
    // given as ./-name.
    if (arguments.isEmpty() || std::any_of(arguments.begin(), arguments.end(), option)) {
        err << "Usage: qx2480-cli show FILE.eep...\n";
        return kCliUsageError;
    }
    const bool several = arguments.size() > 1;
    JsonWriter json(several ? JsonWriter::Format::Compact : JsonWriter::Format::Indented);
    int result = 0;
    for (const QString &path : arguments) {
        json.clear();
        // A failed file does not stop the rest: when the second of three cannot be loaded, the
        // first and third are still printed and the result is kCliFailure.
        if (showFile(json, path, several, err))
            WriteOutput(out, json.text());
        else
            result = kCliFailure;
    }
    return result;
}
