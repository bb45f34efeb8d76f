/*
 * Checks that one field edit applied to a selection of channels reaches exactly the channels that
 * accept it. A fixture image gets six VHF channels of mixed status, each data row names a field, a
 * value and a selection, and EditSelectedChannels works on a copy of that image. The result's
 * counts and messages are then compared with the row, and the edited copy with the image before.
 */
#include "edit/edit_selected.h"
#include "image/record_codec.h"
#include "radio_fixture.h"

#include <QtTest>

// Edit Selected on VHF channels 1..6 (Used 1..4, Masked 5, Open 6): the
// field lands in every channel the channel editor takes it for; the others
// (the editor disables a Masked or Open channel's fields, and channel 1 has
// no scan skip) are listed and, with every unselected channel, keep their
// bytes.

namespace {
// Bytes compared for a channel that must stay as it was, counted from its record's base.
constexpr int kRecordSize = 26;
using Field = FieldEdit::Field;

CloneImage sixChannels() {
    CloneImage image = Radio(QStringLiteral("vhf-plan=3 uhf-plan=3"));
    // Six channels go to VHF and the other 234 to UHF.
    SetMemoryDivide(image, 6, 234);
    const qint64 rx[] = {146000000, 145000000, 147000000, 144500000, 145500000, 144000000};
    const ChannelStatusCode status[] = {ChannelStatusCode::Used,   ChannelStatusCode::Used,
                                        ChannelStatusCode::Used,   ChannelStatusCode::Used,
                                        ChannelStatusCode::Masked, ChannelStatusCode::Open};
    for (int channel = 1; channel <= 6; ++channel) {
        const RecordRef record = ChannelRecord(image, Band::Vhf, channel);
        RecordValues values;
        values.rxFrequency = rx[channel - 1];
        values.txFrequency = rx[channel - 1];
        values.rxStep = StepCode::k10kHz;
        values.txStep = StepCode::k10kHz;
        WriteRecord(image, record, values);
        // Set after WriteRecord, because writing the record also writes the status held in its
        // values.
        SetChannelStatus(image, record, status[channel - 1]);
    }
    return image;
}

// Reads one field back as a plain number, so that a single expected column serves each kind of
// field. Tone mode joins two values as mode * 1000 + index: mode 4 with DCS index 7 gives 4007,
// and mode 2 with CTCSS index 12 gives 2012.
int fieldOf(const CloneImage &image, int channel, Field field) {
    const RecordRef record = ChannelRecord(image, Band::Vhf, channel);
    switch (field) {
        case Field::TxPower:
            return int(GetTxPower(image, record));
        case Field::ScanSkip:
            return GetScanSkip(image, record);
        case Field::TagDisplay:
            return GetTagDisplay(image, record);
        case Field::Step:
            return int(GetRxStep(image, record));
        case Field::ToneMode:
            return int(GetToneMode(image, record)) * 1000 +
                   (GetToneMode(image, record) == ToneModeCode::Dcs ? GetDcsIndex(image, record)
                                                                    : GetCtcssIndex(image, record));
    }
    // Reached only by a value outside the cases; -1 equals no expected value in the rows, so the
    // comparison fails.
    return -1;
}
}  // namespace

class TestEditSelected : public QObject {
    Q_OBJECT
private slots:
    void editSelected_data();
    void editSelected();
};

void TestEditSelected::editSelected_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    // Index into the tone or DCS list that goes with a tone mode; the rows for other fields pass
    // -1.
    QTest::addColumn<int>("toneCode");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("expected");  // the field in every channel taken
    QTest::addColumn<QList<int>>("rejected");

    QTest::newRow("power") << int(Field::TxPower) << 0 << -1 << QList<int>{2, 3} << 0
                           << QList<int>{};
    QTest::newRow("skip, not on channel 1")
        << int(Field::ScanSkip) << 1 << -1 << QList<int>{1, 2, 4} << 1 << QList<int>{1};
    QTest::newRow("tag display") << int(Field::TagDisplay) << 1 << -1 << QList<int>{3, 4} << 1
                                 << QList<int>{};
    QTest::newRow("step") << int(Field::Step) << 2 << -1 << QList<int>{1, 2} << 2 << QList<int>{};
    QTest::newRow("DCS code") << int(Field::ToneMode) << 4 << 7 << QList<int>{2, 3} << 4007
                              << QList<int>{};
    QTest::newRow("CTCSS tone") << int(Field::ToneMode) << 2 << 12 << QList<int>{1, 4} << 2012
                                << QList<int>{};
    QTest::newRow("Open channel left")
        << int(Field::TxPower) << 0 << -1 << QList<int>{4, 6} << 0 << QList<int>{6};
}

void TestEditSelected::editSelected() {
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, toneCode);
    QFETCH(QList<int>, selection);
    QFETCH(int, expected);
    QFETCH(QList<int>, rejected);

    const CloneImage before = sixChannels();
    CloneImage image = before;
    const FieldEdit edit{Field(field), value, toneCode};
    const OperationResult result = EditSelectedChannels(image, Band::Vhf, selection, edit);
    // A rejected channel does not make the operation fail: it is done, with the rejections listed
    // in the result.
    QVERIFY(result.done());
    // The sizes must agree before the loop below indexes both lists with the same i; on failure
    // the reasons are printed.
    QVERIFY2(result.rejected.size() == rejected.size(),
             qPrintable(result.rejected.join(QLatin1Char('|'))));
    // Selecting 1, 2 and 4 for scan skip with channel 1 rejected, for example, counts 3 - 1 = 2
    // changed channels.
    QCOMPARE(result.changedChannels, int(selection.size() - rejected.size()));
    // Sixteen are the six memory channels and the ten PMS channels numbered after them.
    for (int channel = 1; channel <= 16; ++channel) {
        const int base = ChannelRecord(image, Band::Vhf, channel).base;
        const bool kept = !selection.contains(channel) || rejected.contains(channel);
        if (kept)
            QCOMPARE(image.bytes(base, kRecordSize), before.bytes(base, kRecordSize));
        else
            QCOMPARE(fieldOf(image, channel, Field(field)), expected);
    }
    // Rejections come in the order of the selection, each opening with its band and channel, such
    // as "VHF 6:".
    for (int i = 0; i < rejected.size(); ++i) {
        QVERIFY2(result.rejected[i].startsWith(QStringLiteral("VHF %1:").arg(rejected[i])),
                 qPrintable(result.rejected[i]));
    }
    // Only the channels' records change.
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        if (offset < ChannelRecord(image, Band::Vhf, 1).base ||
            offset >= ChannelRecord(image, Band::Vhf, 16).base + kRecordSize)
            QCOMPARE(image.byte(offset), before.byte(offset));
    }
}

QTEST_MAIN(TestEditSelected)
#include "tst_edit_selected.moc"
