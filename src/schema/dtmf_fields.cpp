/*
 * Declares the DTMF memories as one shared list whose entries read and write their digits through
 * the codec.
 */
#include "schema/dtmf_fields.h"

#include "image/dtmf_codec.h"

QString DtmfMemorySpec::read(const CloneImage &image) const {
    return GetDtmfMemory(image, memory);
}

void DtmfMemorySpec::write(CloneImage &image, const QString &digits) const {
    SetDtmfMemory(image, digits, memory);
}

const QList<DtmfMemorySpec> &DtmfMemories() {
    static const QList<DtmfMemorySpec> memories = [] {
        QList<DtmfMemorySpec> list;
        for (int memory = 0; memory < kDtmfMemories; ++memory)
            list.append({memory, DtmfLabel(memory)});
        return list;
    }();
    return memories;
}

// One is added before padding to two digits: memory 8 gives CH-09, memory 9 gives CH-10.
QString DtmfLabel(int memory) {
    return QStringLiteral("CH-%1").arg(memory + 1, 2, 10, QLatin1Char('0'));
}
