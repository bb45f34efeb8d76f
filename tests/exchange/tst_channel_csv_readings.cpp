/*
 * Imports small channel lists into test radio images and compares the stored records, channel
 * numbers, refusals and notes with what the rows should give. The text is built by csv() and read
 * by ImportChannelsCsv, whose result carries the changed image; storedAt() then reads one channel
 * back out of it. Imports start from blankRadio() or from usedRadio(), whose old values would show
 * wherever an empty cell left something behind. The last two tests also go the other way, through
 * ExportChannelsCsv, where the watts table and the band settings have to match on both sides.
 */
#include "csv_fixture.h"
#include "image/record_codes.h"
#include "schema/record_fields.h"

#include <QtTest>

// Channel lists as other tools and clubs write them: each value people
// commonly write is read as they mean it, and what the reading changed or
// dropped is noted with its line and column.

namespace {
constexpr int kLastVhf = 110;  // Radio() splits 100 / 140

// The same radio whose channels hold something else: other steps, shifts,
// AM, a tag, scan skip (channel 1 too).
CloneImage usedRadio() {
    CloneImage image = blankRadio();
    for (int channel = 1; channel <= kLastVhf; ++channel) {
        // The remainders spread the old values over the channels. Channel 5, which readings()
        // imports to, holds 146.545 MHz, step code 5 and power code 1 before the import.
        RecordValues values = Tuned(146520000 + 5000 * (channel % 7), channel % 7, channel % 3);
        values.tag = "OLD";
        values.tagDisplay = 1;
        values.scanSkip = 1;
        values.txPower = TxPowerCode(channel % 4);
        // A DCS setting is left in each channel too, so a row that names no tone has something to
        // replace.
        values.toneMode = ToneModeCode::Dcs;
        values.dcsIndex = 30;
        WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), values);
    }
    return image;
}

// Reads from the image inside the result, not from the one passed to the import. The band must be
// given for UHF imports, since the channel number alone does not say which record is meant.
RecordValues storedAt(const ImportResult &result, int channel, Band band = Band::Vhf) {
    return ReadRecord(result.image, ChannelRecord(result.image, band, channel));
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestChannelCsvReadings : public QObject {
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
    void fiveKilohertzAbove800();
    void sameRowSameRecordAnywhere_data();
    void sameRowSameRecordAnywhere();
    void rowsThatSayNothingAreSkipped();
    void filesCountingFromZero();
    void channelOneKeepsItsScanSkip();
    void wattsFromTheSettings();
    void writtenForOtherTools();
};

// The values of a row must follow the order and the types of these columns, because readings()
// fetches them by name from what was streamed in here. From rx on they are the expected results.
void TestChannelCsvReadings::readings_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row");
    QTest::addColumn<qint64>("rx");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("notes");
    // Eight columns, so a row needs seven commas: "5,,145.5,,,12.50,8.0W," leaves Name, Duplex,
    // Offset and Mode empty.
    const QString basic = "Location,Name,Frequency,Duplex,Offset,TStep,Power,Mode";
    // 8 W lies 2 W from the 10 W level and 3 W from the 5 W one, so power code 1 is stored. The
    // note gives both the written value and the level chosen.
    QTest::newRow("watts nearest to a level")
        << basic << "5,,145.5,,,12.50,8.0W," << qint64(145500000) << 2 << 0 << 1 << QString()
        << QStringList{"line 2, Power: 8.0W stored as MID2 (10W)"};
    QTest::newRow("watts of a level, exactly")
        << basic << "5,,145.5,,,12.50,50W," << qint64(145500000) << 2 << 0 << 3 << QString()
        << QStringList{};
    // Below the lowest level there is nothing to choose between: the row is still read, as LOW,
    // and not refused.
    QTest::newRow("half a watt") << basic << "5,,145.5,,,12.50,0.5W," << qint64(145500000) << 2 << 0
                                 << 0 << QString()
                                 << QStringList{"line 2, Power: 0.5W stored as LOW (5W)"};
    // Lower case is accepted, and since the name means one level exactly no note is due.
    QTest::newRow("Mid is MID1") << basic << "5,,145.5,,,12.50,mid," << qint64(145500000) << 2 << 0
                                 << 2 << QString() << QStringList{};
    // The tag has room for six characters and is stored in capitals. The empty Power cell gives
    // code 3 here and in the rows below, not the code 1 the channel held.
    QTest::newRow("name longer than the tag")
        << basic << "5,Repeater,145.5,,,12.50,," << qint64(145500000) << 2 << 0 << 3 << "REPEAT"
        << QStringList{"line 2, Name: Repeater stored as REPEAT"};
    QTest::newRow("a step the radio lacks")
        << basic << "5,,145.5,,,6.25,," << qint64(145500000) << 2 << 0 << 3 << QString()
        << QStringList{"line 2, TStep: 6.25 stored as 12.50"};
    // 145.0125 MHz is 29002.5 steps of 5 kHz but exactly 11601 steps of 12.5 kHz. The frequency
    // counts for more than the step, so the step gives way.
    QTest::newRow("a step the frequency does not fit")
        << basic << "5,,145.0125,,,5.00,," << qint64(145012500) << 2 << 0 << 3 << QString()
        << QStringList{"line 2, TStep: 5.00 stored as 12.50"};
    // 145.505 MHz is 29101 steps of 5 kHz and no whole number of 12.5 kHz steps, so code 0 is
    // stored. The file asked for no step, hence no note.
    QTest::newRow("no step: the one the frequency fits")
        << basic << "5,,145.505,,,,," << qint64(145505000) << 0 << 0 << 3 << QString()
        << QStringList{};
    // Here no step can save the frequency: 145.452 MHz is 29090.4 steps of 5 kHz and goes down to
    // 29090 of them, 145.450 MHz.
    QTest::newRow("off every step")
        << basic << "5,,145.452,,,5.00,," << qint64(145450000) << 0 << 0 << 3 << QString()
        << QStringList{"line 2, Frequency: 145.452 stored as 145.4500"};
    QTest::newRow("off every grid, no step: the nearest below")
        << basic << "5,,130.167,,,,," << qint64(130165000) << 0 << 0 << 3 << QString()
        << QStringList{"line 2, Frequency: 130.167 stored as 130.1650"};
    // The text differs from how the radio's value would be shown, but the number is the same, so
    // nothing is noted.
    QTest::newRow("trailing zeros") << basic << "5,,146.012500,,,12.50,," << qint64(146012500) << 2
                                    << 0 << 3 << QString() << QStringList{};
    // Unlike 145.5 MHz above, this frequency does not fit 12.5 kHz (11680.5 steps), so 6.25 turns
    // into 5.00 and the frequency drops 1.25 kHz to 29201 steps. The lists are compared in order,
    // so the TStep note must come before the Frequency note.
    QTest::newRow("a 6.25 kHz channel")
        << basic << "5,,146.006250,,,6.25,," << qint64(146005000) << 0 << 0 << 3 << QString()
        << QStringList{"line 2, TStep: 6.25 stored as 5.00",
                       "line 2, Frequency: 146.006250 stored as 146.0050"};
    // The 0.6 in the Offset cell must not bring a shift back: direction 0 is expected, with one
    // note for the lost "off".
    QTest::newRow("duplex off") << basic << "5,,145.5,off,0.6,12.50,," << qint64(145500000) << 2
                                << 0 << 3 << QString()
                                << QStringList{
                                       "line 2, Duplex: off stored as simplex: this radio "
                                       "has no transmit inhibit per channel"};
    // A plus sign with an offset of 0 means the same as simplex, so direction 0 is stored without
    // a note.
    QTest::newRow("a shift of nothing") << basic << "5,,145.5,+,0,12.50,," << qint64(145500000) << 2
                                        << 0 << 3 << QString() << QStringList{};
    QTest::newRow("narrow FM")
        << basic << "5,,145.5,,,12.50,,NFM" << qint64(145500000) << 2 << 0 << 3 << QString()
        << QStringList{
               "line 2, Mode: NFM stored as FM: the band's Tx Narrow (Common settings) "
               "decides the deviation"};
    // This row brings its own header, without Name, Power and Mode. Columns that are absent give
    // the same results as empty cells: no tag and power code 3.
    QTest::newRow("DTCS with another RxDtcsCode")
        << "Location,Frequency,TStep,Tone,DtcsCode,RxDtcsCode"
        << "5,145.5,12.50,DTCS,023,754" << qint64(145500000) << 2 << 0 << 3 << QString()
        << QStringList{};
}

void TestChannelCsvReadings::readings() {
    QFETCH(QString, header);
    QFETCH(QString, row);
    QFETCH(qint64, rx);
    QFETCH(int, step);
    QFETCH(int, direction);
    QFETCH(int, power);
    QFETCH(QString, tag);
    QFETCH(QStringList, notes);
    // The import goes onto the used radio, so an empty Name has to clear the tag "OLD" rather than
    // leave it.
    const ImportResult result = ImportChannelsCsv(usedRadio(), Band::Vhf, csv({header, row}));
    // Refusals come first because QCOMPARE leaves the test at the first mismatch; the failure then
    // shows the refusal text and not a puzzling stored value.
    QCOMPARE(refusalTexts(result), QStringList());
    QCOMPARE(result.channels, QList<int>{5});
    const RecordValues stored = storedAt(result, 5);
    QCOMPARE(stored.rxFrequency, rx);
    QCOMPARE(stored.rxStep, StepCode(step));
    QCOMPARE(stored.offsetDirection, OffsetDirectionCode(direction));
    QCOMPARE(stored.txPower, TxPowerCode(power));
    // Stored tags can be padded with spaces, as in "DCS   " further down, so the padding is cut
    // before comparing.
    QCOMPARE(stored.tag.trimmed(), tag);
    QCOMPARE(result.notes, notes);
}

// 850.0125 MHz is 68001 steps of 12.5 kHz and 170002.5 steps of 5 kHz. The frequency must survive
// to the hertz while the step changes and is noted.
void TestChannelCsvReadings::fiveKilohertzAbove800() {
    const ImportResult result = ImportChannelsCsv(
        blankRadio(), Band::Uhf, csv({"Location,Frequency,TStep", "5,850.0125,5.00"}));
    QCOMPARE(refusalTexts(result), QStringList{});
    QCOMPARE(storedAt(result, 5, Band::Uhf).rxFrequency, 850012500);
    QCOMPARE(storedAt(result, 5, Band::Uhf).rxStep, StepCode::k12_5kHz);
    QCOMPARE(result.notes, QStringList{"line 2, TStep: 5.00 stored as 12.50"});
}

// The first two rows have fewer cells than the header used with them, so the columns at the end
// count as empty. In the split row the Offset cell holds a full frequency, 147.015, instead of a
// shift.
void TestChannelCsvReadings::sameRowSameRecordAnywhere_data() {
    QTest::addColumn<QString>("row");
    QTest::newRow("off the step's grid") << "154.4525,S,12.50";
    QTest::newRow("off every grid, no step") << "130.167,,";
    QTest::newRow("simplex, no step") << "145.5,,";
    QTest::newRow("a split") << "146.0,,10.00,split,147.015";
}

// A row gives one record whatever the channel held before, at any Location
// and on an image whose channels hold other things.
void TestChannelCsvReadings::sameRowSameRecordAnywhere() {
    QFETCH(QString, row);
    const QString header = "Frequency,Skip,TStep,Duplex,Offset";
    QList<RecordValues> records;
    for (const CloneImage &image : {blankRadio(), usedRadio()}) {
        // On the used radio these three channels hold different things: directions 0, 1 and 2,
        // step codes 6, 3 and 6. Channel 1 is not among them, because its scan skip stays as it
        // was and the records would differ.
        for (int channel : {6, 10, 104}) {
            const ImportResult result =
                ImportChannelsCsv(image, Band::Vhf, csv({header, row}), channel);
            QCOMPARE(refusalTexts(result), QStringList());
            records << storedAt(result, channel);
        }
    }
    // Six records per row are compared with the first one. This proves that they are equal, not
    // which values they hold; readings() checks the values.
    for (const RecordValues &record : records)
        QCOMPARE(record, records.first());
}

// Rows of only commas, and rows without a frequency and a name, are no
// channels: they take no channel number and are not refused.
void TestChannelCsvReadings::rowsThatSayNothingAreSkipped() {
    // Only ",,145.5" and ",B,146.5" are channels. A frequency without a name is enough, while
    // "7,," and "9,," have a Location and nothing to store.
    const QString text =
        csv({"Location,Name,Frequency", ",,", "7,,", ",,145.5", ",,", ",B,146.5", "9,,"});
    const ImportResult result = ImportChannelsCsv(blankRadio(), Band::Vhf, text, 3);
    QCOMPARE(refusalTexts(result), QStringList{});
    // Numbering starts at 3 and moves on only for stored rows, so the empty row between the two
    // leaves no gap.
    QCOMPARE(result.channels, (QList<int>{3, 4}));
    QVERIFY(result.notes.isEmpty());
    // The Location in "7,," must not have touched channel 7.
    QCOMPARE(storedAt(result, 7).status, ChannelStatusCode::Open);
}

// A Location of 0 moves the whole file on by one, so "1,B" goes to channel 2 and not to 1. The
// shift is noted once, at the row with the 0, and not for each row.
void TestChannelCsvReadings::filesCountingFromZero() {
    const QString text = csv({"Location,Name,Frequency", "0,A,145.5", "1,B,146.5", "2,C,147.0"});
    const ImportResult result = ImportChannelsCsv(blankRadio(), Band::Vhf, text);
    QCOMPARE(refusalTexts(result), QStringList{});
    QCOMPARE(result.channels, (QList<int>{1, 2, 3}));
    QCOMPARE(storedAt(result, 1).tag.trimmed(), "A");
    QCOMPARE(result.notes, QStringList{"line 2, Location: the file counts its channels from 0; "
                                       "each row is stored one channel on (0 as channel 1)"});
    // The counterpart: a file whose first channel is 1 stays where it is and gets no note.
    const ImportResult fromOne =
        ImportChannelsCsv(blankRadio(), Band::Vhf, csv({"Location,Frequency", "1,145.5"}));
    QCOMPARE(fromOne.channels, QList<int>{1});
    QVERIFY(fromOne.notes.isEmpty());
}

void TestChannelCsvReadings::channelOneKeepsItsScanSkip() {
    const QString text =
        csv({"Location,Name,Frequency,Skip,TStep", "1,ONE,145.5,S,12.50", "2,TWO,146.5,S,12.50"});
    const ImportResult result = ImportChannelsCsv(blankRadio(), Band::Vhf, text);
    QCOMPARE(refusalTexts(result), QStringList{});
    QCOMPARE(result.channels, (QList<int>{1, 2}));
    // Channel 1 keeps the scan skip of the image while the rest of its row is stored. The same S
    // on channel 2 is taken.
    QCOMPARE(storedAt(result, 1).scanSkip, 0);
    QCOMPARE(storedAt(result, 1).tag.trimmed(), "ONE");
    QCOMPARE(storedAt(result, 2).scanSkip, 1);
    QCOMPARE(result.notes,
             QStringList{"line 2, Skip: S not stored: channel 1 cannot change its scan skip "
                         "(empty)"});
    // The other direction: channel 1 is skipped already and the empty cell would clear it. The
    // value kept is the one in brackets in the note.
    const ImportResult skipped = ImportChannelsCsv(
        usedRadio(), Band::Vhf, csv({"Location,Frequency,Skip,TStep", "1,145.5,,12.50"}));
    QCOMPARE(refusalTexts(skipped), QStringList{});
    QCOMPARE(storedAt(skipped, 1).scanSkip, 1);
    QCOMPARE(skipped.notes, QStringList{"line 2, Skip: empty not stored: channel 1 cannot "
                                        "change its scan skip (S)"});
}

void TestChannelCsvReadings::wattsFromTheSettings() {
    // The watts stand in the order of the power codes, LOW, MID2, MID1, HIGH. With them 5W is
    // MID2, though it is LOW in the default levels, and 50W goes to the nearest level, 45.
    PowerWatts watts;
    watts.watts = {1, 5, 25, 45};
    const QString text =
        csv({"Location,Frequency,TStep,Power", "5,145.5,12.50,5W", "6,145.5,12.50,50W"});
    const ImportResult result = ImportChannelsCsv(blankRadio(), Band::Vhf, text, 1, watts);
    QCOMPARE(storedAt(result, 5).txPower, TxPowerCode::Mid2);
    QCOMPARE(storedAt(result, 6).txPower, TxPowerCode::High);
    // The export needs the same watts as the import, or the text would name other levels than the
    // ones stored.
    QVERIFY(ExportChannelsCsv(result.image, Band::Vhf, watts).contains(",45W,"));
}

// What other tools read: watts, CRLF, NFM for a narrow band, the band's DCS
// polarity; read back, the same bytes.
void TestChannelCsvReadings::writtenForOtherTools() {
    CloneImage image = blankRadio();
    // Both settings belong to the band and not to the channel. They are what puts NFM and RR into
    // the exported row below.
    SetTxNarrow(image, Band::Uhf, 1);
    SetDcsReverse(image, Band::Uhf, 3);
    RecordValues dcs = Tuned(438500000, 5);
    dcs.toneMode = ToneModeCode::Dcs;
    dcs.dcsIndex = 7;
    dcs.txPower = TxPowerCode::Mid2;
    dcs.tag = "DCS   ";
    dcs.tagDisplay = 1;
    WriteRecord(image, ChannelRecord(image, Band::Uhf, 4), dcs);
    const QString exported = ExportChannelsCsv(image, Band::Uhf);
    QVERIFY(exported.endsWith("\r\n"));
    // Two line ends: the header and the one channel in use. Open channels get no row.
    QCOMPARE(exported.count("\r\n"), 2);
    const QString row = exported.section("\r\n", 1, 1);
    QCOMPARE(row,
             "4,DCS,438.500000,,0.600000,DTCS,67.0,67.0,047,RR,047,Tone->Tone,NFM,25.00,,"
             "10W,,,,,,,1,1200bps,,,,Mid2");

    // Only channel 4 is emptied; the band settings stay. Without them NFM and RR would disagree
    // with the radio and the import would add notes.
    CloneImage blank = image;
    RecordValues open;
    open.status = ChannelStatusCode::Open;
    WriteRecord(blank, ChannelRecord(blank, Band::Uhf, 4), open);
    const ImportResult back = ImportChannelsCsv(blank, Band::Uhf, exported);
    QCOMPARE(refusalTexts(back), QStringList{});
    QVERIFY(back.notes.isEmpty());
    // Compares the whole image, so the record must come back complete from the text and nothing
    // beside it may change.
    QVERIFY(back.image == image);

    // The commas keep the replacement to the polarity cell. The header goes back in front, as the
    // columns are found by name.
    const QString plainNn = QString(row).replace(",RR,", ",NN,");
    const ImportResult nn = ImportChannelsCsv(
        blank, Band::Uhf, exported.section("\r\n", 0, 0) + "\r\n" + plainNn + "\r\n");
    QCOMPARE(refusalTexts(nn), QStringList{});
    QCOMPARE(nn.notes, QStringList{"line 2, DtcsPolarity: NN stored as RR: the band's DCS Reverse "
                                   "(Common settings) decides"});
}

// Supplies main() with a QCoreApplication, so the test runs without a display. The moc file
// follows because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestChannelCsvReadings)
#include "tst_channel_csv_readings.moc"
