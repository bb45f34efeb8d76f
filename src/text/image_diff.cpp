/*
 * Compares two images in two passes, first by named field and then by raw byte. Fields of the two
 * catalogues are paired by name, and a reported field marks the bits it occupies in one shared
 * mask. The byte pass then lists only changed bits outside that mask, so it has to run after all
 * fields are compared.
 */
#include "text/image_diff.h"

#include "text/field_catalogue.h"

#include <QCoreApplication>
#include <QHash>

#include <array>

namespace {
QString hexByte(quint8 value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}
}  // namespace

QStringList ImageDifferences(const CloneImage &before, const CloneImage &after) {
    QStringList lines;
    if (before == after)
        return lines;
    const QList<CatalogueField> fieldsBefore = FieldCatalogue(before);
    const QList<CatalogueField> fieldsAfter = FieldCatalogue(after);
    QHash<QString, int> indexAfter;
    for (int i = 0; i < fieldsAfter.size(); ++i)
        indexAfter.insert(fieldsAfter[i].name, i);

    std::array<quint8, CloneImage::kSize> explained{};
    const auto explain = [&explained](const CatalogueField &field) {
        // The offsets index the array unchecked, so the catalogue has to keep them below kSize.
        for (const auto &bits : field.bits)
            explained[bits.first] |= bits.second;
    };
    const auto compare = [&](const CatalogueField *old, const CatalogueField *now) {
        const QString none = QCoreApplication::translate("ImageDiff", "none");
        const QString oldText = old ? old->text : none;
        const QString newText = now ? now->text : none;
        // Equal texts mark no bits: if the stored bits differ all the same, the byte pass still
        // reports them.
        if (old && now && oldText == newText)
            return;
        lines << (old ? old->name : now->name) + QStringLiteral(": ") + oldText +
                     QStringLiteral(" -> ") + newText;
        // Both sides are marked, as a field may occupy different bits in the two images.
        if (old)
            explain(*old);
        if (now)
            explain(*now);
    };
    QHash<QString, bool> seen;
    for (const CatalogueField &field : fieldsBefore) {
        const int match = indexAfter.value(field.name, -1);
        compare(&field, match < 0 ? nullptr : &fieldsAfter[match]);
        seen.insert(field.name, true);
    }
    for (const CatalogueField &field : fieldsAfter) {
        if (!seen.contains(field.name))
            compare(nullptr, &field);
    }

    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        const quint8 changed = before.byte(offset) ^ after.byte(offset);
        // From 0x12 to 0x34 the changed bits are 0x26. If fields explain 0x0F, 0x20 is left over
        // and the line is written, with the whole bytes.
        if (changed & ~explained[offset]) {
            const QString at = QStringLiteral("%1").arg(offset, 4, 16, QLatin1Char('0')).toUpper();
            lines << QStringLiteral("byte 0x%1: %2 -> %3")
                         .arg(at, hexByte(before.byte(offset)), hexByte(after.byte(offset)));
        }
    }
    return lines;
}
