/*
 * Builds test images from seeded number streams, registers a function for each named output, and
 * compares the SHA-256 digest of what each function returns with a stored one. Outputs saves the
 * images to a temporary folder and fills a map from name to function; most of the work waits until
 * a function is called. initTestCase() must run first, since it creates that object and loads the
 * digests the other slots use. Names link everything: they are the keys of the map, the test rows
 * and the entries of the digest file.
 */
#include "cli_run.h"
#include "edit/channel_operations.h"
#include "edit/edit_selected.h"
#include "exchange/channel_csv_clip.h"
#include "image/dtmf_codec.h"
#include "image/image_file.h"
#include "image/image_file_format.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"

#include <QCryptographicHash>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Every output of qx2480-cli, and of the list operations that rebuild
// records, pinned byte for byte on images full of odd and ordinary values:
// a change of the insides must leave all of them as they are. The expected
// outputs are kept as SHA-256 digests in cli_outputs.sha256 beside this
// file. QX_PIN_OUTPUTS=DIR writes the outputs themselves to DIR, to compare
// them with those of a build of an earlier commit; QX_PIN_WRITE=1 writes the
// digest file anew, for outputs that are meant to change.

namespace {
// A fixed stream of numbers, the same on every platform.
class Noise {
public:
    // The + 1 gives seed 0 a state of 1. A state of 0 would never change again, as shifting and
    // XOR keep it at 0.
    explicit Noise(quint64 seed) : m_state(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    // An xorshift step followed by a multiplication, of which the upper 32 bits are returned. It
    // uses fixed-width unsigned arithmetic only, so it wraps the same way everywhere. Changing a
    // shift or the factor changes nearly every image and so the digests.
    quint32 next() {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return quint32((m_state * 0x2545F4914F6CDD1DULL) >> 32);
    }
    // Gives 0 to count - 1. The count must be above 0, since it is the divisor.
    int below(int count) { return int(next() % quint32(count)); }
    // chance(15) is true for the draws 0 to 14 out of 0 to 99.
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    T pick(std::initializer_list<T> items) {
        // Takes one draw whatever the list holds. A value listed more than once comes up more
        // often.
        return *(items.begin() + below(int(items.size())));
    }

private:
    quint64 m_state;
};

constexpr Band kBands[] = {Band::Vhf, Band::Uhf};

// Fills the whole image with random bytes and then sets a split that adds up to 240, such as 77
// and 163. The split comes last because the noise would overwrite it.
CloneImage noise(quint64 seed, int vhfChannels) {
    Noise random(seed);
    CloneImage image;
    for (int offset = 0; offset < CloneImage::kSize; ++offset)
        image.setByte(offset, quint8(random.next()));
    SetMemoryDivide(image, vhfChannels, 240 - vhfChannels);
    return image;
}

// Gives 0 to 6 characters with codes 32 to 95, from the space to the underscore. That includes
// commas, quotes and percent signs, which the output code has to cope with, but no lower-case
// letters.
QString tagText(Noise &random) {
    QString tag;
    for (int length = random.below(7); length > 0; --length)
        tag += QChar(32 + random.below(64));
    return tag;
}

// A frequency of the band as the radio's own lists would hold it: on a 5 kHz
// or 12.5 kHz grid, now and then between them or in the 800 MHz range.
qint64 frequency(Noise &random, Band band) {
    qint64 base = band == Band::Vhf ? random.pick<qint64>({144000000, 108000000, 146000000})
                                    : random.pick<qint64>({430000000, 438000000, 810000000});
    // The grid is drawn before the number of steps. With 12.5 kHz and the highest VHF draw of 399,
    // the result is 4.9875 MHz above the base, so 144 MHz becomes 148.9875 MHz.
    const qint64 grid = random.pick<qint64>({5000, 12500, 10000, 100});
    return base + grid * random.below(band == Band::Vhf ? 400 : 3000);
}

// Fills a record with values from the ranges of its fields. The order of the statements is part of
// the result: a draw added, removed or moved shifts all later values of the stream and with them
// the digests.
RecordValues plausibleRecord(Noise &random, Band band) {
    RecordValues values;
    // Code 0 is listed three times, so about three in five channels get it.
    values.status = ChannelStatusCode(random.pick({0, 0, 0, 1, 2}));
    values.scanSkip = random.below(2);
    values.tagDisplay = random.below(2);
    values.tag = tagText(random);
    values.offsetDirection = OffsetDirectionCode(random.below(4));
    values.rxFrequency = frequency(random, band);
    values.repeaterOffset = 10000 * random.below(1000);
    // Needs the direction drawn above. Only a split record draws a second frequency, so records
    // don't all use the same number of draws.
    values.txFrequency = values.offsetDirection == OffsetDirectionCode::Split
                             ? frequency(random, band)
                             : values.rxFrequency;
    values.rxStep = StepCode(random.below(7));
    // About four in five records keep both steps equal; the others draw a second one, which may
    // still be the same.
    values.txStep = random.chance(80) ? values.rxStep : StepCode(random.below(7));
    values.toneMode = ToneModeCode(random.below(5));
    values.ctcssIndex = random.below(50);
    values.dcsIndex = random.below(104);
    values.amReceive = random.below(2);
    values.packetSpeed = PacketSpeedCode(random.below(2));
    values.txPower = TxPowerCode(random.below(4));
    return values;
}

// Noise underneath, so that bits no field names are not all zero; records,
// settings and memories with values of their lists on top.
CloneImage plausible(quint64 seed, int vhfChannels, const QList<QPair<int, int>> &config) {
    CloneImage image = noise(seed, vhfChannels);
    // A second stream with its own seed, so that the values on top don't repeat the numbers of the
    // noise below.
    Noise random(seed + 100);
    for (const auto &[offset, value] : config)
        image.setByte(offset, quint8(value));
    for (Band band : kBands) {
        // Ten numbers past the split, as for the records of the other test's fixture. A VHF share
        // of 30 gives 40 VHF and 220 UHF records.
        const int last = (band == Band::Vhf ? vhfChannels : 240 - vhfChannels) + 10;
        for (int channel = 1; channel <= last; ++channel) {
            RecordValues values = plausibleRecord(random, band);
            // Makes sure that each band has at least one used channel. The status was already
            // drawn, so overriding it doesn't shift the stream.
            if (channel == 1)
                values.status = ChannelStatusCode::Used;
            WriteRecord(image, ChannelRecord(image, band, channel), values);
        }
        WriteRecord(image, VfoRecord(band), plausibleRecord(random, band));
        WriteRecord(image, HomeRecord(band), plausibleRecord(random, band));
        SetArs(image, band, random.below(2));
        SetRfSql(image, band, random.below(5));
        SetScanMode(image, band, random.below(2));
        SetDcsReverse(image, band, random.below(4));
        SetTxNarrow(image, band, random.below(2));
    }
    // Each bound is one more than the highest value drawn: below(25) gives 0 to 24.
    SetApo(image, random.below(25));
    SetBeep(image, random.below(2));
    SetCwIdSend(image, random.below(2));
    SetDimmer(image, random.below(8));
    SetDisplayMode(image, random.below(4));
    SetDtmfDelay(image, random.below(5));
    SetDtmfSpeed(image, random.below(3));
    SetLockMode(image, random.below(2));
    SetTxLockMode(image, random.below(4));
    SetMicSelect(image, random.below(2));
    SetMuteMode(image, random.below(2));
    SetSpeakerControl(image, random.below(4));
    SetTotTime(image, random.below(31));
    SetVfoTracking(image, random.below(2));
    SetAmControl(image, random.below(3));
    for (int key = 0; key < kProgramKeys; ++key)
        SetProgramKey(image, key, random.below(11));
    // A prefix of 0 to 6 characters, so the empty text can occur as well.
    SetCwIdText(image, QStringLiteral("JA1XYZ").left(random.below(7)));
    // Each memory gets the first 0 to 16 digits of the same string, so lengths differ but contents
    // overlap.
    for (int memory = 0; memory < kDtmfMemories; ++memory)
        SetDtmfMemory(image, QStringLiteral("0123456789abcdef").left(random.below(17)), memory);
    return image;
}

// The images by name: all zero, pure noise, plausible radios of two
// versions, one with a few fields changed, and noise whose divide words
// describe no split.
QMap<QString, CloneImage> images() {
    // A QMap is walked in the order of its keys, so the order of the insertions below has no
    // effect on the outputs.
    QMap<QString, CloneImage> result;
    CloneImage blank;
    // Even the blank image gets a split; other than that it is left as constructed.
    SetMemoryDivide(blank, 120, 120);
    result.insert("blank", blank);
    result.insert("noise-a", noise(1, 77));
    result.insert("noise-b", noise(2, 200));
    // VHF plan 6 with wide receive, UHF plan 3 with the 800 MHz range and
    // the cellular blocks; then VHF plan 2, UHF plan 2 without either.
    const CloneImage wide =
        plausible(3, 120, {{34, 0x01}, {36, 0x06}, {37, 0x04}, {38, 0x03}, {39, 0x00}, {45, 2}});
    result.insert("plausible-a", wide);
    result.insert(
        "plausible-b",
        plausible(4, 30, {{34, 0}, {36, 0x02}, {37, 0}, {38, 0x0A}, {39, 0x01}, {45, 0}}));
    CloneImage edited = wide;
    SetTag(edited, ChannelRecord(edited, Band::Vhf, 5), "EDITED");
    // Tone mode 9 here and the 7 for SetRfSql() below lie above the 0 to 4 that plausible() draws
    // for them, so diff also meets values it would not see in the ordinary images.
    SetToneMode(edited, HomeRecord(Band::Uhf), ToneModeCode(9));
    SetRfSql(edited, Band::Uhf, 7);
    SetDtmfMemory(edited, "1", 15);
    // XOR flips one bit, so this byte differs from the original whatever the noise put there.
    edited.setByte(7000, quint8(edited.byte(7000) ^ 0x10));
    edited.setByte(ChannelRecord(edited, Band::Uhf, 3).base + 1, 0x5A);
    result.insert("plausible-a-edited", edited);
    CloneImage invalid = noise(5, 120);
    // 130 and 130 add up to 260, while the other images share out 240.
    SetMemoryDivide(invalid, 130, 130);
    result.insert("invalid-split", invalid);
    return result;
}

// A channel list with cells valid and invalid in every column, in many
// mixes, for the refusals and notes of the import.
QString messyCsv(quint64 seed) {
    Noise random(seed);
    // The first cell of each column is the ordinary one that most rows get, so the order inside a
    // list matters. Repeated empty cells make an odd draw more often empty: 3 of the 12 locations
    // are.
    const QList<QPair<QString, QStringList>> columns = {
        {"Location", {"", "", "", "1", "2", "7", "0", "abc", "9999", "135", "245", "-3"}},
        {"Name", {"", "ABC", "abc", "a,b", "\"Q\"", "{X}", "TOOLONGTAG", "_^[]", " SP "}},
        {"Frequency",
         {"145.5", "146.94", "145.0125", "150", "", "abc", "432.1", "850", "145.512300", "1e3",
          "118", "439.2", "433.005", "999.995", "830", "810", "145.", "."}},
        {"Duplex", {"", "", "+", "-", "split", "x"}},
        {"Offset", {"0.6", "5", "0.605", "146.0", "", "-1", "100", "435.5", "7.6"}},
        {"Tone", {"", "", "Tone", "TSQL", "DTCS", "Cross"}},
        {"rToneFreq", {"88.5", "100", "67", "999", "", "254.1"}},
        {"cToneFreq", {"88.5", "100.0", "71.9", "12", ""}},
        {"DtcsCode", {"23", "023", "754", "999", "", "25"}},
        {"DtcsPolarity", {"NN", "RN", ""}},
        {"RxDtcsCode", {"", "23", "754"}},
        {"CrossMode", {"Tone->Tone", ""}},
        {"Mode", {"FM", "AM", "NFM", ""}},
        {"TStep", {"5", "12.5", "25.00", "7", "", "10", "50"}},
        {"Skip", {"", "S", "P"}},
        {"Power", {"High", "low", "MID1", "x", ""}},
        {"Status", {"", "", "Masked", "Open", "Used", "bad"}},
        {"TagDisplay", {"", "0", "1", "2"}},
        {"PacketSpeed", {"", "9600bps", "1200"}},
        {"Bell", {"", "", "1", "0", "2"}},
        {"TxStep", {"", "", "10", "5", "9"}},
        {"RepeaterOffset", {"", "", "0.6", "x"}},
    };
    QStringList header;
    for (const auto &column : columns)
        header << column.first;
    QString text = header.join(',') + '\n';
    // The locations run from 1 to 150 twice, as rows 0 and 150 both give 1, so the list also holds
    // repeated channels.
    for (int row = 0; row < 300; ++row) {
        QStringList cells;
        for (const auto &column : columns) {
            // Mostly the column's first (ordinary) cell and a fresh location,
            // so that each odd cell is met on its own and most rows store.
            QString cell = column.second.first();
            if (column.first == "Location")
                cell = QString::number(row % 150 + 1);
            // The frequency is drawn for each row, without using up a chance() draw. The other
            // columns draw from their list in about 15 of 100 rows, and may draw the ordinary cell
            // again.
            if (column.first == "Frequency" || random.chance(15))
                cell = column.second[random.below(int(column.second.size()))];
            // Quotes inside a cell are doubled before the cell is wrapped in quotes, as CSV
            // requires: "Q" becomes """Q""". Otherwise the comma in a,b would start a new column.
            if (cell.contains(',') || cell.contains('"'))
                cell = '"' + cell.replace("\"", "\"\"") + '"';
            cells << cell;
        }
        text += cells.join(',') + '\n';
    }
    return text;
}

// Gives 64 lower-case hex digits. pinnedDigests() cuts its lines at that width.
QString digestOf(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Puts what an operation reports in readable form and the image it leaves as a digest, so a
// difference in a message can be read while a changed byte anywhere in the image still shows.
QString operationText(const OperationResult &result, const CloneImage &image) {
    QStringList selection;
    for (int channel : result.selection)
        selection << QString::number(channel);
    return QStringLiteral("status %1\nmessage %2\nselection %3\nchanged %4\n")
               .arg(int(result.status))
               .arg(result.message, selection.join(' '))
               .arg(result.changedChannels) +
           result.rejected.join('\n') + QStringLiteral("\nimage ") +
           digestOf(EncodeImageFile(image));
}

// Every pinned output by name, built in a folder that holds the images as
// files; the folder's path reads "DIR" in the outputs.
class Outputs {
public:
    // The image files come first, because the registered commands read them from the folder.
    // m_images must be filled before the three calls below, which take names and images from it.
    Outputs() {
        const QMap<QString, CloneImage> all = images();
        for (auto it = all.begin(); it != all.end(); ++it)
            SaveImageFile(path(it.key()), it.value());
        m_images = all;
        addCommands();
        addImports();
        addOperations();
    }

    const QMap<QString, std::function<QString()>> &all() const { return m_outputs; }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The folder has a new random name in each run, so its path is replaced by DIR; with the real
    // path no digest would ever match twice.
    QString run(const QStringList &arguments) const {
        const CliRun run = runCli(arguments);
        // Output and error text go in through one arg() call with two values. With two calls in a
        // row, a "%3" inside the output, which a random tag may hold, would be replaced by the
        // error text.
        QString text = QStringLiteral("exit %1\n--- out\n%2--- err\n%3")
                           .arg(run.exitCode)
                           .arg(run.out, run.err);
        return text.replace(m_dir.path(), QStringLiteral("DIR"));
    }

    // Only registers the command; it runs when the stored function is called. Names must be
    // unique, since a second insert with the same name silently replaces the first. The function
    // keeps the pointer to this object, which therefore has to outlive it.
    void command(const QString &name, const QStringList &arguments) {
        m_outputs.insert(name, [this, arguments]() -> QString { return run(arguments); });
    }

    QStringList files(const QStringList &names) const {
        QStringList paths;
        for (const QString &name : names)
            paths << path(name);
        return paths;
    }

    void addCommands() {
        const QStringList names = m_images.keys();
        // Each image goes through the commands that read a single file; channels is run both
        // without a band and with each one.
        for (const QString &name : names) {
            command("dump " + name, {"dump", path(name)});
            command("channels " + name, {"channels", path(name)});
            command("show " + name, {"show", path(name)});
            for (const char *band : {"vhf", "uhf"}) {
                command(QStringLiteral("channels %1 --band %2").arg(name, band),
                        {"channels", path(name), "--band", band});
                command(QStringLiteral("export %1 --band %2").arg(name, band),
                        {"export", path(name), "--band", band});
            }
        }
        const QStringList several{"noise-a", "plausible-a", "invalid-split"};
        command("dump several", QStringList{"dump"} + files(several));
        command("channels several", QStringList{"channels"} + files(several));
        command("show all", QStringList{"show"} + files(names));
        command("export several",
                QStringList{"export"} + files(several) + QStringList{"--band", "uhf"});
        // The last pair compares a file with itself, which pins the output for no difference. The
        // edited pair covers the fields changed in images().
        const QList<QPair<QString, QString>> pairs = {
            {"blank", "plausible-a"},       {"noise-a", "noise-b"},
            {"plausible-a", "plausible-b"}, {"plausible-a", "plausible-a-edited"},
            {"noise-a", "invalid-split"},   {"plausible-a", "plausible-a"},
        };
        for (const auto &[before, after] : pairs)
            command("diff " + before + " " + after, {"diff", path(before), path(after)});
        command("set --help", {"set", "--help"});
    }

    // The import run in full (--partial) into a copy, with the copy's bytes.
    void import(const QString &name, const QString &csvName, const QString &csv,
                const QString &target, const char *band) {
        // The list is written when the import is registered, not when it runs. Imports that share
        // a list name write the same text to the same file again, so the order of the calls
        // doesn't matter.
        const QString csvPath = path(csvName + ".csv");
        QFile file(csvPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(csv.toUtf8());
        m_outputs.insert(name, [this, csvPath, target, band, name]() -> QString {
            const QString output = path(name + ".eep").replace(' ', '_');
            // The function can run twice in one process, once for initTestCase() and once for the
            // test row. A file from the first run would hide that the second one stored nothing.
            QFile::remove(output);
            // The result goes to a file of its own through -o, so the target image stays as it was
            // for the other outputs that read it.
            QString text =
                run({"import", path(target), csvPath, "--band", band, "--partial", "-o", output});
            // If no file was written, the image is empty and nothing follows the "stored" heading.
            // An import that stores nothing is pinned in this way too.
            const LoadedImage stored = LoadImageFile(output);
            return text + QStringLiteral("--- stored\n") +
                   (stored.image ? digestOf(EncodeImageFile(*stored.image)) : QString());
        });
    }

    void addImports() {
        // Some lists go into the band they came from and some into the other one, where the
        // frequencies don't fit the band. The lists from the noise images bring values that no
        // range check has seen.
        const struct {
            const char *csv;
            Band from;
            const char *target;
            const char *band;
        } exports[] = {
            {"plausible-a", Band::Vhf, "plausible-b", "vhf"},
            {"plausible-a", Band::Vhf, "plausible-b", "uhf"},
            {"plausible-a", Band::Uhf, "plausible-a", "uhf"},
            {"plausible-a", Band::Uhf, "plausible-b", "vhf"},
            {"plausible-b", Band::Uhf, "plausible-a", "uhf"},
            {"plausible-b", Band::Vhf, "noise-a", "vhf"},
            {"noise-b", Band::Vhf, "plausible-a", "vhf"},
        };
        for (const auto &use : exports) {
            const QString source = QLatin1String(use.csv);
            const QString csvName = source + "-" + BandName(use.from);
            const QString csv = ExportChannelsCsv(m_images.value(source), use.from);
            import(QStringLiteral("import %1 into %2 %3").arg(csvName, use.target, use.band),
                   csvName, csv, use.target, use.band);
        }
        // Both targets and both bands get the same text for a seed, as messyCsv() starts its
        // stream anew in each call.
        for (quint64 seed : {11, 12}) {
            const QString csvName = QStringLiteral("messy-%1").arg(seed);
            for (const char *target : {"plausible-a", "plausible-b"}) {
                for (const char *band : {"vhf", "uhf"}) {
                    import(QStringLiteral("import %1 into %2 %3").arg(csvName, target, band),
                           csvName, messyCsv(seed), target, band);
                }
            }
        }
    }

    // Each call works on a fresh copy of the target taken from m_images. Operations therefore
    // can't see each other's changes, and the same one gives the same text however often it runs.
    void operation(const QString &name, const std::function<OperationResult(CloneImage &)> &operate,
                   const QString &target) {
        m_outputs.insert(name, [this, operate, target]() -> QString {
            CloneImage image = m_images.value(target);
            const OperationResult result = operate(image);
            return operationText(result, image);
        });
    }

    void addOperations() {
        // Channels 1 to 20 exist in both bands of all images used here; the smallest share is the
        // 30 VHF channels of plausible-b.
        const QList<int> first20 = [] {
            QList<int> channels;
            for (int channel = 1; channel <= 20; ++channel)
                channels << channel;
            return channels;
        }();
        const struct {
            const char *source;
            Band from;
            const char *target;
            Band to;
        } pastes[] = {
            {"plausible-a", Band::Vhf, "plausible-b", Band::Uhf},
            {"plausible-a", Band::Uhf, "plausible-b", Band::Vhf},
            {"plausible-b", Band::Uhf, "plausible-a", Band::Vhf},
            {"plausible-b", Band::Vhf, "plausible-a", Band::Uhf},
            {"noise-a", Band::Vhf, "plausible-a", Band::Uhf},
            {"noise-b", Band::Uhf, "plausible-b", Band::Vhf},
            {"plausible-a", Band::Vhf, "plausible-a", Band::Vhf},
        };
        // The clip and the CSV text are made now, while the pasting waits for the call. A change
        // in the copying code therefore shows up in the digests of the paste outputs.
        for (const auto &paste : pastes) {
            const ChannelClip clip =
                CopyChannels(m_images.value(paste.source), paste.from, first20);
            const QString what =
                QStringLiteral("%1 %2 onto %3 %4")
                    .arg(paste.source, BandName(paste.from), paste.target, BandName(paste.to));
            // The stored functions run long after this function has returned, so they hold copies
            // and no reference to the local table.
            const Band to = paste.to;
            operation(
                "paste " + what,
                [clip, to, first20](CloneImage &image) {
                    return PasteChannels(image, to, first20, clip);
                },
                paste.target);
            const QString csv = CopyChannelsCsv(m_images.value(paste.source), paste.from, first20);
            // Registered directly and not through operation(), because it returns another type:
            // the new image is part of the result, next to the refusals and notes, and the input
            // image is not changed in place.
            m_outputs.insert("paste csv " + what,
                             [this, csv, to, target = QString(paste.target)]() -> QString {
                                 const ImportResult result =
                                     PasteChannelsCsv(m_images.value(target), to, csv, 3);
                                 QStringList refusals;
                                 for (const ImportRefusal &refusal : result.refusals)
                                     refusals << refusal.text();
                                 return result.error + '\n' + refusals.join('\n') + '\n' +
                                        result.notes.join('\n') + QStringLiteral("\nimage ") +
                                        digestOf(EncodeImageFile(result.image));
                             });
        }
        using Field = FieldEdit::Field;
        // The last number is set for the ToneMode rows only; the others pass -1. "tone off" passes
        // 3 along with mode 0, which pins what happens to a number given without a tone mode.
        const struct {
            const char *name;
            FieldEdit edit;
        } edits[] = {
            {"power", {Field::TxPower, 2, -1}},    {"skip", {Field::ScanSkip, 1, -1}},
            {"tone", {Field::ToneMode, 2, 17}},    {"dcs", {Field::ToneMode, 4, 50}},
            {"tone off", {Field::ToneMode, 0, 3}}, {"step", {Field::Step, 2, -1}},
            {"step 5", {Field::Step, 0, -1}},      {"tag display", {Field::TagDisplay, 1, -1}},
        };
        // 8 edits on 3 images and 2 bands give 48 outputs, each on its own copy of the image.
        for (const auto &edit : edits) {
            for (const char *target : {"plausible-a", "plausible-b", "noise-b"}) {
                for (Band band : kBands) {
                    const FieldEdit change = edit.edit;
                    operation(
                        QStringLiteral("edit selected %1 on %2 %3")
                            .arg(edit.name, target, BandName(band)),
                        [change, band, first20](CloneImage &image) {
                            return EditSelectedChannels(image, band, first20, change);
                        },
                        target);
                }
            }
        }
    }

    // The folder and its files are deleted when this member is destroyed, so the object must live
    // as long as its functions may run. It also makes the class impossible to copy, which keeps
    // the stored pointers to it valid.
    QTemporaryDir m_dir;
    QMap<QString, CloneImage> m_images;
    QMap<QString, std::function<QString()>> m_outputs;
};

// The path leads into the source tree, joined from string literals at compile time. Writing the
// digests thus changes the file that belongs to the sources.
QString pinnedFile() {
    return QStringLiteral(QX_SOURCE_DIR "/tests/cli/cli_outputs.sha256");
}

// "digest  name" lines, as sha256sum writes them.
QMap<QString, QString> pinnedDigests() {
    // If the file can't be opened the map stays empty, and everyOutputIsPinned() then fails.
    QMap<QString, QString> digests;
    QFile file(pinnedFile());
    if (!file.open(QIODevice::ReadOnly))
        return digests;
    // The digest takes characters 0 to 63, two spaces follow, and the name starts at 66. Cutting
    // at fixed places and not at spaces keeps names such as "set --help" whole.
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        digests.insert(line.mid(66), line.left(64));
    return digests;
}
}  // namespace

// The slots run in the order of their declaration, after initTestCase(). Until then m_outputs is
// null, and outputs_data() would have no names to list.
class TestCliOutputs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyOutputIsPinned();
    void outputs_data();
    void outputs();

private:
    Outputs *m_outputs = nullptr;
    QMap<QString, QString> m_pinned;
};

void TestCliOutputs::initTestCase() {
    // Static, so that the object outlives this function: m_outputs points to it and the later
    // slots call its functions.
    static Outputs outputs;
    m_outputs = &outputs;
    m_pinned = pinnedDigests();
    // Only the presence of the variable counts, so QX_PIN_WRITE=0 writes the file as well.
    const bool write = qEnvironmentVariableIsSet("QX_PIN_WRITE");
    const QString outputDir = qEnvironmentVariable("QX_PIN_OUTPUTS");
    // In an ordinary run nothing is computed here; each output is built by its own test row.
    if (!write && outputDir.isEmpty())
        return;
    QString digests;
    // The map is sorted by name, so the digest file keeps a fixed order and a changed output
    // alters just its own line.
    for (auto it = outputs.all().begin(); it != outputs.all().end(); ++it) {
        const QByteArray text = it.value()().toUtf8();
        digests += digestOf(text) + "  " + it.key() + '\n';
        if (!outputDir.isEmpty()) {
            // The folder must exist already, as opening a file doesn't create it. A failed check
            // returns from this function before the digest file is touched.
            QFile file(QDir(outputDir).filePath(QString(it.key()).replace(' ', '_') + ".txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
    }
    if (write) {
        // Opening for writing empties the file, which is why all digests are collected first.
        QFile file(pinnedFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(digests.toUtf8());
        // Closing writes out what is still buffered; the next line reads the same file again.
        file.close();
        // The rows are then compared with the new digests. As each output is built a second time
        // for that, one that differs from run to run fails at once.
        m_pinned = pinnedDigests();
    }
}

// Both key lists are sorted, so they can be compared directly. This finds a digest whose output no
// longer exists, which the rows of outputs() would not notice, as they go through the existing
// outputs only.
void TestCliOutputs::everyOutputIsPinned() {
    QCOMPARE(m_pinned.keys(), m_outputs->all().keys());
}

// One row per output, so a failure names the output and the others still run.
void TestCliOutputs::outputs_data() {
    QTest::addColumn<QString>("name");
    for (const QString &name : m_outputs->all().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestCliOutputs::outputs() {
    QFETCH(QString, name);
    const QString text = m_outputs->all().value(name)();
    // A name without a stored digest gives an empty string, which never equals 64 digits, so a new
    // output fails until it is pinned.
    QVERIFY2(digestOf(text.toUtf8()) == m_pinned.value(name),
             "the output differs from the pinned one; QX_PIN_OUTPUTS=DIR writes the outputs to "
             "compare with those of an earlier build");
}

QTEST_GUILESS_MAIN(TestCliOutputs)
#include "tst_cli_outputs.moc"
