/*
 * Lists the named fields of a clone image, each with its group, its value as text and the bits it
 * occupies. FieldCatalogue makes a Catalogue for one image, and build() appends the fields section
 * by section. Values are read from the given image, while bit positions come from scratch images:
 * probe() runs a field's setter on them, and the configuration flags, which have no setter, are
 * tested bit by bit through their getters. Record positions are worked out once per record kind
 * and band, then moved to each record's place.
 */
#include "text/field_catalogue.h"

#include "freq/frequency_text.h"
#include "image/memory_map.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "schema/dtmf_fields.h"
#include "schema/record_fields.h"
#include "schema/setting_fields.h"
#include "text/channel_row.h"
#include "text/code_texts.h"
#include "text/record_field_text.h"
#include "text/settings_texts.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

// Which bits a field occupies is found by its own setter: writing the field
// into an image of zeros and into an image of ones flips exactly its bits.
// So no offset or mask is written down twice.

namespace {
// Provides tr() with the "FieldCatalogue" context, the one under which the names below are marked
// for translation.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FieldCatalogue)
};

using Bits = QList<QPair<int, quint8>>;
using Writer = std::function<void(CloneImage &, bool high)>;

constexpr Band kBands[] = {Band::Vhf, Band::Uhf};

CloneImage filled(quint8 value) {
    CloneImage image;
    for (int offset = 0; offset < CloneImage::kSize; ++offset)
        image.setByte(offset, value);
    return image;
}

// Relies on a default-constructed CloneImage holding only zero bytes. The image is made once, on
// first use, and probe() copies it before writing.
const CloneImage &zeros() {
    static const CloneImage image;
    return image;
}

const CloneImage &ones() {
    static const CloneImage image = filled(0xFF);
    return image;
}

// The bits `write` changes, in the window first .. first + count - 1.
Bits probe(const Writer &write, int first, int count) {
    // The writer must store its widest value when told high and zero otherwise, and must leave
    // bits outside its field alone, or those would be counted as its own.
    CloneImage high = zeros();
    write(high, true);
    CloneImage low = ones();
    write(low, false);
    Bits bits;
    for (int offset = first; offset < first + count; ++offset) {
        // A setter that owns bits 0x30 turns 0x00 into 0x30 and 0xFF into 0xCF, whose complement
        // is 0x30 again. The two are joined, so a bit counts when either pass moves it. The cast
        // is needed because ~ works on an int and sets the higher bits too.
        const quint8 mask = quint8(high.byte(offset) | ~low.byte(offset));
        if (mask)
            bits.append({offset, mask});
    }
    return bits;
}

// Keeps a reference to the image, which must outlive the object. It is meant for a single build():
// the fields are appended, so a second call would list them all twice.
class Catalogue {
public:
    explicit Catalogue(const CloneImage &image) : m_image(image) {}

    // The order of the calls is the order of the result.
    QList<CatalogueField> build() {
        addDivide();
        addConfig();
        for (Band band : kBands)
            addChannels(band);
        for (Band band : kBands)
            addRecord(QLatin1String(BandName(band)) + QStringLiteral(" VFO"),
                      QLatin1String(BandName(band)) + QLatin1Char(' ') + Texts::tr("VFO"),
                      VfoRecord(band));
        for (Band band : kBands)
            addRecord(QLatin1String(BandName(band)) + QStringLiteral(" Home"),
                      QLatin1String(BandName(band)) + QLatin1Char(' ') + Texts::tr("Home"),
                      HomeRecord(band));
        addSettings();
        addDtmf();
        return m_fields;
    }

private:
    // The group as it reads in the name, in the interface's language; the
    // group itself stays as written, for the printout sorts by it.
    void add(const QString &group, const QString &shownGroup, const QString &label,
             const QString &text, const Bits &bits) {
        // A field whose probe found no bits gets no entry.
        if (!bits.isEmpty())
            m_fields.append({shownGroup + QLatin1Char(' ') + label, group, label, text, bits});
    }

    void add(const QString &group, const QString &label, const QString &text, const Bits &bits) {
        add(group, group, label, text, bits);
    }

    // Claims whole bytes without probing. The shown group is fixed, so this serves the Memory
    // Divide words only.
    void addWhole(const QString &group, const QString &label, const QString &text, int first,
                  int count) {
        Bits bits;
        for (int offset = first; offset < first + count; ++offset)
            bits.append({offset, quint8(0xFF)});
        add(group, Texts::tr("Memory Divide"), label, text, bits);
    }

    void addDivide() {
        const struct {
            const char *name;
            int offset;
        } words[] = {
            {QT_TRANSLATE_NOOP("FieldCatalogue", "VHF channels"), MemoryMap::kDivideVhfCount},
            {QT_TRANSLATE_NOOP("FieldCatalogue", "VHF records"), MemoryMap::kDivideVhfRecords},
            {QT_TRANSLATE_NOOP("FieldCatalogue", "UHF channels"), MemoryMap::kDivideUhfCount},
            {QT_TRANSLATE_NOOP("FieldCatalogue", "UHF records"), MemoryMap::kDivideUhfRecords},
            {QT_TRANSLATE_NOOP("FieldCatalogue", "last VHF record"),
             MemoryMap::kDivideLastVhfRecord},
        };
        // Each value is a 16-bit word, hence the two bytes claimed from its offset.
        for (const auto &word : words) {
            addWhole(QStringLiteral("Memory Divide"), Texts::tr(word.name),
                     QString::number(m_image.word(word.offset)), word.offset, 2);
        }
    }

    // The read-only version bits: a bit belongs to a flag when flipping it
    // alone changes what the flag's getter reads.
    void addConfig() {
        for (const ConfigFlagSpec &flag : ConfigFlags()) {
            quint8 mask = 0;
            for (int bit = 0; bit < 8; ++bit) {
                CloneImage probe;
                // Starts from a fresh image each time, so one bit is tested at a time. A getter
                // that reads bits 2 and 3 changes for 0x04 and 0x08, which gives the mask 0x0C. A
                // bit that mattered only together with another one would not be found.
                probe.setByte(flag.byte, quint8(1 << bit));
                if (flag.get(probe) != flag.get(zeros()))
                    mask |= quint8(1 << bit);
            }
            add(QStringLiteral("Config"), Texts::tr("Config"), Texts::tr(flag.name),
                QString::number(flag.get(m_image)), {{flag.byte, mask}});
        }
    }

    void addChannels(Band band) {
        // The divide decides how many channels each band has, so without a valid one no channel is
        // listed. The VFO, Home and settings entries do not depend on this check and still appear.
        if (!IsValidMemoryDivide(m_image))
            return;
        const int regular = RegularChannels(m_image, band);
        // Channels count from 1 and run on past the regular ones into the PMS channels, which are
        // named by their number after the last regular one.
        for (int channel = 1; channel <= LastChannel(m_image, band); ++channel) {
            const QString label = channel <= regular ? QStringLiteral("Ch %1").arg(channel)
                                                     : PmsLabel(channel - regular);
            const QString shown =
                channel <= regular ? Texts::tr("Ch %1").arg(channel) : PmsLabel(channel - regular);
            addRecord(QLatin1String(BandName(band)) + QLatin1Char(' ') + label,
                      QLatin1String(BandName(band)) + QLatin1Char(' ') + shown,
                      ChannelRecord(m_image, band, channel));
        }
    }

    // The bits of each record field, from the record's first byte; the same
    // for every record of a kind and band.
    const QList<Bits> &recordBits(const RecordRef &record) {
        // The band is 0 or 1, so doubling the kind gives each pair a key of its own: kind 2 on UHF
        // is 5.
        const int key = int(record.kind) * 2 + int(record.band);
        if (!m_recordBits.contains(key)) {
            // Probes a record placed at offset 0, so the stored offsets are relative to the record
            // and one slot is all that needs scanning. Each probe copies two whole images, which
            // is why the result is kept rather than found again for every channel.
            const RecordRef atStart{record.kind, record.band, 0};
            QList<Bits> fields;
            for (const RecordFieldSpec &field : RecordFields()) {
                fields << probe(
                    [&](CloneImage &image, bool high) { field.fill(image, atStart, high); }, 0,
                    MemoryMap::kRecordSlotSize);
            }
            m_recordBits.insert(key, fields);
        }
        // The reference points into the hash, and a later insert may move the entry, so the caller
        // must finish with it before asking for another record's bits.
        return m_recordBits[key];
    }

    void addRecord(const QString &prefix, const QString &shownPrefix, const RecordRef &record) {
        const QList<Bits> &fieldBits = recordBits(record);
        // The cached list was filled by walking RecordFields(), so index i names the same field in
        // both.
        for (int i = 0; i < fieldBits.size(); ++i) {
            // Has to be a copy: the offsets are moved by the record's base below, and moving the
            // cached ones would shift every later record. A field at relative offset 3 in a record
            // based at 256 ends up at 259.
            Bits bits = fieldBits[i];
            for (auto &bit : bits)
                bit.first += record.base;
            const RecordFieldSpec &field = RecordFields()[i];
            add(prefix, shownPrefix, QCoreApplication::translate("RecordFields", field.name),
                RecordFieldText(field, field.read(m_image, record)), bits);
        }
    }

    void addSetting(const QString &group, const QString &label, const QString &text,
                    const Writer &write) {
        // The group is translated at run time for display only; add() keeps the untranslated one
        // beside it.
        const QString shownGroup = QCoreApplication::translate("FieldCatalogue", group.toUtf8());
        add(group, shownGroup, label, text, probe(write, 0, CloneImage::kSize));
    }

    void addSettings() {
        // Radio-wide settings ignore the band, so VHF is passed merely to fill the parameter.
        for (const SettingSpec &setting : SettingFields()) {
            if (!setting.perBand)
                addSetting(QLatin1String(QT_TRANSLATE_NOOP("FieldCatalogue", "Common")), setting,
                           Band::Vhf);
        }
        // This text is not among SettingFields(), whose setters take an int code, so it brings its
        // own writer.
        addSetting(QStringLiteral("Common"), Texts::tr("CW ID Text"), GetCwIdText(m_image),
                   [](CloneImage &image, bool high) {
                       SetCwIdText(image, high ? QStringLiteral("??????") : QString());
                   });
        // The band is the outer loop, so all VHF settings come before the UHF ones.
        for (Band band : kBands) {
            for (const SettingSpec &setting : SettingFields()) {
                if (setting.perBand)
                    addSetting(QLatin1String(BandName(band)), setting, band);
            }
        }
    }

    void addSetting(const QString &group, const SettingSpec &setting, Band band) {
        // A caption of the Common dialog may carry its own access key.
        const QString label =
            QCoreApplication::translate("CommonSettings", setting.name).remove(QLatin1Char('&'));
        // 255 asks for every bit the field can hold and leaves it to the setter to keep only its
        // own. The lambda may capture by reference because probe() runs it before this call
        // returns.
        addSetting(group, label,
                   ShownCodeText(SettingValueText(setting, setting.get(m_image, band))),
                   [&](CloneImage &image, bool high) { setting.set(image, band, high ? 255 : 0); });
    }

    void addDtmf() {
        for (const DtmfMemorySpec &memory : DtmfMemories()) {
            addSetting(QLatin1String(kDtmfGroup), memory.label, memory.read(m_image),
                       [&memory](CloneImage &image, bool high) {
                           // Both probe numbers are kDtmfDigits characters long, so the same digit
                           // positions are written in each pass.
                           memory.write(image,
                                        QString(kDtmfDigits, high ? QChar('F') : QChar('0')));
                       });
        }
    }

    const CloneImage &m_image;
    // Bits of each record field, relative to the record's start, by the key made in recordBits().
    // They depend on the layout alone, not on what the image holds.
    QHash<int, QList<Bits>> m_recordBits;
    QList<CatalogueField> m_fields;
};
}  // namespace

// The Catalogue lasts only for this call. The list is returned by value with its texts already
// made, so later changes to the image do not show in it.
QList<CatalogueField> FieldCatalogue(const CloneImage &image) {
    return Catalogue(image).build();
}
