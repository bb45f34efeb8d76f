#include "cli_run.h"
#include "image/dtmf_codec.h"
#include "schema/dtmf_fields.h"
#include "test_files.h"
#include "text/field_catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Each declared DTMF memory is the codec's memory of its index, and the
// places that read the declarations name it the same way: set takes its
// label, show lists it at its index, the compare names it by group and label.

namespace {
CloneImage blank() {
    CloneImage image;
    for (int memory = 0; memory < kDtmfMemories; ++memory)
        SetDtmfMemory(image, QString(), memory);
    return image;
}

QString compared(const CloneImage &image, const QString &name) {
    for (const CatalogueField &field : FieldCatalogue(image)) {
        if (field.name == name)
            return field.text;
    }
    return QStringLiteral("<not in the compare>");
}
}  // namespace

class TestDtmfFields : public QObject {
    Q_OBJECT
private slots:
    void everyMemoryDeclared();
    void memories_data();
    void memories();
};

void TestDtmfFields::everyMemoryDeclared() {
    QCOMPARE(DtmfMemories().size(), kDtmfMemories);
    QCOMPARE(DtmfMemories().first().label, QStringLiteral("CH-01"));
    QCOMPARE(DtmfMemories().last().label, QStringLiteral("CH-16"));
}

void TestDtmfFields::memories_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < DtmfMemories().size(); ++index)
        QTest::newRow(qPrintable(DtmfMemories().at(index).label)) << index;
}

void TestDtmfFields::memories() {
    QFETCH(int, index);
    const DtmfMemorySpec &memory = DtmfMemories().at(index);
    QCOMPARE(memory.memory, index);
    // Distinct per memory, and as long as a memory holds.
    const QString digits = (QStringLiteral("%1").arg(index, 2, 16, QLatin1Char('0')) +
                            QStringLiteral("0123456789ABCDEF"))
                               .left(kDtmfDigits)
                               .toUpper();
    CloneImage expected = blank();
    SetDtmfMemory(expected, digits, index);
    CloneImage written = blank();
    memory.write(written, digits);
    QVERIFY(written == expected);
    QCOMPARE(memory.read(expected), digits);

    ImageFileFixture file;
    file.write(blank());
    const CliRun set = runCli({"set", file.file, "DTMF", memory.label + '=' + digits});
    QCOMPARE(set.exitCode, 0);
    const std::optional<CloneImage> saved = ReadImage(file.file);
    QVERIFY(saved);
    QVERIFY(*saved == expected);

    const CliRun show = runCli({"show", file.file});
    QCOMPARE(show.exitCode, 0);
    const QJsonArray shown =
        QJsonDocument::fromJson(show.out.toUtf8()).object()[QLatin1String(kDtmfKey)].toArray();
    QCOMPARE(shown.size(), kDtmfMemories);
    QCOMPARE(shown.at(index).toString(), digits);

    QCOMPARE(compared(expected, QLatin1String(kDtmfGroup) + ' ' + memory.label), digits);
}

QTEST_GUILESS_MAIN(TestDtmfFields)
#include "tst_dtmf_fields.moc"
