#include "schema/record_fields.h"

#include <QtTest>

#include <functional>

// The declarations must agree with the codec: a field read through its
// declaration is the field the codec stores, and it is declared held by
// exactly the records whose bytes keep it.

using Change = std::function<void(RecordValues &)>;
Q_DECLARE_METATYPE(RecordField)
Q_DECLARE_METATYPE(Change)

class TestRecordFields : public QObject {
    Q_OBJECT
private slots:
    void declaredInOrder();
    void fields_data();
    void fields();
    void listColumns();
};

void TestRecordFields::declaredInOrder() {
    for (int i = 0; i < RecordFields().size(); ++i)
        QCOMPARE(int(RecordFieldSpecOf(RecordField(i)).field), i);
    QCOMPARE(RecordFieldName(RecordField::Ctcss), QStringLiteral("CTCSS"));
}

void TestRecordFields::fields_data() {
    QTest::addColumn<RecordField>("field");
    QTest::addColumn<Change>("change");
    const auto row = [](const char *name, RecordField field, const Change &change) {
        QTest::newRow(name) << field << change;
    };
    row("status", RecordField::Status,
        [](RecordValues &v) { v.status = ChannelStatusCode::Masked; });
    row("scan skip", RecordField::ScanSkip, [](RecordValues &v) { v.scanSkip = 1; });
    row("tag display", RecordField::TagDisplay, [](RecordValues &v) { v.tagDisplay = 1; });
    row("tag", RecordField::Tag, [](RecordValues &v) { v.tag = QStringLiteral("ABCDEF"); });
    row("offset direction", RecordField::OffsetDirection,
        [](RecordValues &v) { v.offsetDirection = OffsetDirectionCode::Minus; });
    row("rx", RecordField::RxFrequency, [](RecordValues &v) { v.rxFrequency = 145500000; });
    row("tx", RecordField::TxFrequency, [](RecordValues &v) { v.txFrequency = 146100000; });
    row("offset", RecordField::RepeaterOffset, [](RecordValues &v) { v.repeaterOffset = 600000; });
    row("rx step", RecordField::RxStep, [](RecordValues &v) { v.rxStep = StepCode::k12_5kHz; });
    row("tx step", RecordField::TxStep, [](RecordValues &v) { v.txStep = StepCode::k25kHz; });
    row("tone mode", RecordField::ToneMode,
        [](RecordValues &v) { v.toneMode = ToneModeCode::Bell; });
    row("ctcss", RecordField::Ctcss, [](RecordValues &v) { v.ctcssIndex = 17; });
    row("dcs", RecordField::Dcs, [](RecordValues &v) { v.dcsIndex = 40; });
    row("am", RecordField::Am, [](RecordValues &v) { v.amReceive = 1; });
    row("packet", RecordField::PacketSpeed,
        [](RecordValues &v) { v.packetSpeed = PacketSpeedCode::Bps9600; });
    row("power", RecordField::TxPower, [](RecordValues &v) { v.txPower = TxPowerCode::Mid1; });
}

// One field changed: through the declarations, only that field reads
// otherwise, and it survives a store in the records declared to hold it.
void TestRecordFields::fields() {
    QFETCH(RecordField, field);
    QFETCH(Change, change);
    const RecordFieldSpec &declared = RecordFieldSpecOf(field);
    RecordValues changed;
    change(changed);
    for (const RecordFieldSpec &other : RecordFields()) {
        if (other.value)
            QCOMPARE(other.value(changed) != other.value(RecordValues{}), other.field == field);
    }
    QVERIFY(changed != RecordValues{});
    // Its writer sets what its reader reads, and nothing else.
    RecordValues assigned;
    declared.assign(assigned, declared.value(changed));
    QVERIFY(assigned == changed);
    for (Band band : {Band::Vhf, Band::Uhf}) {
        CloneImage image;
        SetMemoryDivide(image, 120, 120);
        for (const RecordRef &record :
             {ChannelRecord(image, band, 3), VfoRecord(band), HomeRecord(band)}) {
            WriteRecord(image, record, changed);
            const bool kept = declared.value(ReadRecord(image, record)) == declared.value(changed);
            // The codec's own getter reads what RecordValues carries.
            if (declared.holdsIn(record.kind, band))
                QCOMPARE(declared.read(image, record), declared.value(ReadRecord(image, record)));
            QVERIFY2(kept == declared.holdsIn(record.kind, band),
                     qPrintable(
                         QStringLiteral("%1 in record at %2").arg(declared.name).arg(record.base)));
        }
    }
}

// The list shows each listed field once, in columns without a gap, and each
// of them is entered by a control of the channel editor.
void TestRecordFields::listColumns() {
    const QList<const RecordFieldSpec *> columns = ListColumnFields();
    QCOMPARE(columns.size(), 10);
    for (int column = 0; column < columns.size(); ++column) {
        QCOMPARE(columns[column]->list.position, column);
        QVERIFY(columns[column]->entry && columns[column]->control);
    }
    QCOMPARE(QLatin1String(columns.first()->list.title), QLatin1String("Tag"));
    QCOMPARE(QLatin1String(columns.last()->list.title), QLatin1String("Packet"));
}

QTEST_GUILESS_MAIN(TestRecordFields)
#include "tst_record_fields.moc"
