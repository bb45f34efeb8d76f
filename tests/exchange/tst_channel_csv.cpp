/*
 * Checks the channel list's CSV export and import against images built in memory. Typical tests
 * fill or blank an image, turn it into text or start from handwritten text, import that into an
 * image of open channels and compare records, refusals and notes. ImportChannelsCsv returns its
 * result as a new image next to the channels it stored, so the source image stays at hand for
 * comparison. A bad row costs that row alone, while an error of the whole file leaves the image as
 * it was.
 */
#include "csv_fixture.h"
#include "edit/editor_state.h"
#include "exchange/channel_csv.h"
#include "exchange/csv_text.h"
#include "image/record_codes.h"
#include "schema/record_fields.h"

#include <QtTest>

namespace {
constexpr int kVhfChannels = 100;  // Radio() splits 100 / 140

// Builds a Used channel at high power. The tag is padded with spaces to six characters because
// stored tags read back in that form, and tag display is on just when a tag is given.
RecordValues channel(qint64 rx, int step, const char *tag = "") {
    RecordValues values = Tuned(rx, step);
    values.tag = QString::fromLatin1(tag).leftJustified(6);
    values.tagDisplay = *tag ? 1 : 0;
    values.txPower = TxPowerCode::High;
    return values;
}

// Channel numbers above the band's ordinary count reach the ten extra channels: VHF 101 to 110
// here.
void put(CloneImage &image, Band band, int number, const RecordValues &values) {
    WriteRecord(image, ChannelRecord(image, band, number), values);
}

// Channels of every kind the CSV has words for, as the channel editor
// stores them.
CloneImage populatedRadio() {
    CloneImage image = blankRadio();
    // The offset is left as Tuned sets it, which the export shows as 0.600000.
    RecordValues repeater = channel(145650000, 5, "RPT");
    repeater.offsetDirection = OffsetDirectionCode::Minus;
    repeater.toneMode = ToneModeCode::Enc;
    repeater.ctcssIndex = 8;  // 88.5
    put(image, Band::Vhf, 1, repeater);

    // Bell has no tone word of its own in the CSV: it is exported as TSQL with a 1 in the Bell
    // column, and the import needs both to restore it. Index 49 is the last tone, 254.1 Hz.
    RecordValues masked = channel(144012500, 2, "HIDDEN");
    masked.status = ChannelStatusCode::Masked;
    masked.tagDisplay = 0;
    masked.toneMode = ToneModeCode::Bell;
    masked.ctcssIndex = 49;
    masked.scanSkip = 1;
    masked.packetSpeed = PacketSpeedCode::Bps9600;
    masked.txPower = TxPowerCode::Mid2;
    put(image, Band::Vhf, 2, masked);

    // For a split channel the Offset column holds the transmit frequency, 147.010000. The repeater
    // offset of 1.25 MHz and the transmit step would be lost without the separate RepeaterOffset
    // and TxStep columns.
    RecordValues split = channel(146000000, 5, "SPLIT");
    split.offsetDirection = OffsetDirectionCode::Split;
    split.txFrequency = 147010000;
    split.txStep = StepCode::k10kHz;
    split.repeaterOffset = 1250000;
    split.toneMode = ToneModeCode::Dcs;
    split.dcsIndex = 103;
    split.txPower = TxPowerCode::Low;
    put(image, Band::Vhf, 7, split);

    // Step index 0 is 5 kHz, and the AM flag must come out as the word AM in the Mode column.
    RecordValues air = channel(118100000, 0, "TOWER");
    air.amReceive = 1;
    air.offsetDirection = OffsetDirectionCode::Plus;
    air.repeaterOffset = 5000000;
    air.txPower = TxPowerCode::Mid1;
    put(image, Band::Vhf, 55, air);

    // Number 103 is the third of the extra channels that follow the 100 ordinary ones.
    put(image, Band::Vhf, kVhfChannels + 3, channel(144500000, 1, "PMS2L"));

    RecordValues uhf = channel(439250000, 5, "AB_C");
    uhf.offsetDirection = OffsetDirectionCode::Minus;
    uhf.repeaterOffset = 7600000;
    uhf.toneMode = ToneModeCode::EncDec;
    uhf.ctcssIndex = 12;
    put(image, Band::Uhf, 1, uhf);
    // The last ordinary UHF channel lies in the 800 MHz range, which blankRadio has to switch on
    // for it.
    put(image, Band::Uhf, 140, channel(812500000, 2, "HI800"));
    return image;
}

}  // namespace

class TestChannelCsv : public QObject {
    Q_OBJECT
private slots:
    void exportedRows();
    void roundTripRestoresEveryByte_data();
    void roundTripRestoresEveryByte();
    void reorderedUnknownAndMissingColumns();
    void rowsWithoutLocationFillFromTheFirstChannel();
    void locationsFarPastTheBand_data();
    void locationsFarPastTheBand();
    void refusedRows_data();
    void refusedRows();
    void fittedFrequenciesAreNoted();
    void wholeFileErrors_data();
    void wholeFileErrors();
    void csvQuotingAndLines();
    void everyOnOffFieldRoundTrips_data();
    void everyOnOffFieldRoundTrips();
};

void TestChannelCsv::exportedRows() {
    // Every line ends in CR LF, the last one included, so splitting leaves an empty string at the
    // end, and the expected list closes with it.
    const QStringList lines = ExportChannelsCsv(populatedRadio(), Band::Vhf).split("\r\n");
    QCOMPARE(lines.first(),
             "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
             "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
             "RPT2CALL,DVCODE,Status,TagDisplay,PacketSpeed,Bell,TxStep,RepeaterOffset,"
             "PowerLevel");
    // Open channels give no row, so the numbers jump from 7 to 55. Power is written as watts for
    // other programs (High 50W, Mid1 20W, Mid2 10W, Low 5W) and again by level name in the last
    // column. The tone and DCS columns are filled even where Tone is empty, because the stored
    // indexes are kept.
    const QStringList expected{
        "1,RPT,145.650000,-,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,50W,,,,,,,"
        "1,1200bps,,,,High",
        "2,HIDDEN,144.012500,,0.600000,TSQL,254.1,254.1,023,NN,023,Tone->Tone,FM,12.50,S,10W,,,"
        ",,,Masked,0,9600bps,1,,,Mid2",
        "7,SPLIT,146.000000,split,147.010000,DTCS,67.0,67.0,754,NN,754,Tone->Tone,FM,25.00,,5W,"
        ",,,,,,1,1200bps,,10.00,1.250000,Low",
        "55,TOWER,118.100000,+,5.000000,,67.0,67.0,023,NN,023,Tone->Tone,AM,5.00,,20W,,,,,,,1,"
        "1200bps,,,,Mid1",
        "103,PMS2L,144.500000,,0.600000,,67.0,67.0,023,NN,023,Tone->Tone,FM,10.00,,50W,,,,,,,1,"
        "1200bps,,,,High",
        "",
    };
    QCOMPARE(lines.mid(1), expected);
}

void TestChannelCsv::roundTripRestoresEveryByte_data() {
    QTest::addColumn<Band>("band");
    QTest::newRow("VHF") << Band::Vhf;
    QTest::newRow("UHF") << Band::Uhf;
}

// An export read back into an image whose channels are all open (so every
// row starts from the VFO, as a new channel in the window does) gives the
// image it came from, byte for byte.
void TestChannelCsv::roundTripRestoresEveryByte() {
    QFETCH(Band, band);
    const CloneImage populated = populatedRadio();
    const QString exported = ExportChannelsCsv(populated, band);
    // Starting from a copy keeps everything outside this band's channels equal, so a difference
    // found later must come from the import.
    CloneImage blank = populated;
    RecordValues open;
    open.status = ChannelStatusCode::Open;
    // The ten extra channels are opened as well: 110 in VHF, 150 in UHF.
    const int last = (band == Band::Vhf ? 100 : 140) + 10;
    for (int number = 1; number <= last; ++number)
        put(blank, band, number, open);
    const ImportResult result = ImportChannelsCsv(blank, band, exported);
    QCOMPARE(refusalTexts(result), QStringList());
    QCOMPARE(result.error, QString());
    QVERIFY(result.notes.isEmpty());
    // Records are compared first because a mismatch there is easier to read than a byte offset.
    // The byte loop after it catches what ReadRecord does not report, including writes outside the
    // band.
    for (int number = 1; number <= last; ++number) {
        const RecordRef record = ChannelRecord(populated, band, number);
        QCOMPARE(ReadRecord(result.image, record), ReadRecord(populated, record));
    }
    for (int offset = 0; offset < CloneImage::kSize; ++offset)
        QVERIFY2(result.image.byte(offset) == populated.byte(offset),
                 qPrintable(QStringLiteral("byte %1").arg(offset)));
    // A second export must give the same text, so saving an imported list again changes nothing.
    QCOMPARE(ExportChannelsCsv(result.image, band), exported);
}

void TestChannelCsv::reorderedUnknownAndMissingColumns() {
    // Colour is a column the import does not know, and Mode and Power are missing. Neither stops
    // the file from being read, and the quoted comma in the comment must not shift the columns
    // behind it.
    const QString text = csv({
        "Comment,Frequency,Colour,Location,Name,Tone,TStep,Duplex,Offset,rToneFreq",
        "\"kitchen, upstairs\",145.5,blue,9,club,TSQL,12.5,-,0.6,88.50",
        ",433.5,,3,,,,,,",
    });
    const ImportResult result = ImportChannelsCsv(blankRadio(), Band::Vhf, text);
    QCOMPARE(refusalTexts(result), QStringList{"line 3, Frequency: 433.5 is outside the VHF "
                                               "band 108.0 – 180.0 MHz"});
    QCOMPARE(result.channels, QList<int>{9});
    const RecordValues stored = ReadRecord(result.image, ChannelRecord(result.image, Band::Vhf, 9));
    // The lower-case name is stored in capitals and, with no TagDisplay column, the tag is shown
    // because a name was given. 12.5 kHz is step index 2.
    RecordValues expected = channel(145500000, 2, "CLUB");
    expected.offsetDirection = OffsetDirectionCode::Minus;
    expected.toneMode = ToneModeCode::EncDec;
    // TSQL takes the tone from cToneFreq; without it, 88.5 Hz.
    expected.ctcssIndex = 8;
    QCOMPARE(stored, expected);
}

void TestChannelCsv::rowsWithoutLocationFillFromTheFirstChannel() {
    const QString text = csv({"Frequency,Name", "145.5,A", "145.6,B", "145.7,C"});
    // Filling starts at 99 and runs past the ordinary channels into the extra ones, up to 101.
    const ImportResult result = ImportChannelsCsv(blankRadio(), Band::Vhf, text, 99);
    QCOMPARE(result.channels, (QList<int>{99, 100, 101}));
    QCOMPARE(GetTag(result.image, ChannelRecord(result.image, Band::Vhf, 101)), "C     ");
    // From 109 the third row would land on 111. It is refused, while the two rows before it are
    // still stored.
    const ImportResult over = ImportChannelsCsv(blankRadio(), Band::Vhf, text, 109);
    QCOMPARE(over.channels, (QList<int>{109, 110}));
    QCOMPARE(
        refusalTexts(over),
        QStringList{"line 4, Location: the row after channel 110 is no VHF channel (1 to 110)"});
}

void TestChannelCsv::locationsFarPastTheBand_data() {
    QTest::addColumn<QString>("location");
    // Adding 1 to this value would overflow a 32-bit int. The next row does not fit an int at all,
    // and the last one does not fit 64 bits either.
    QTest::newRow("the largest int") << "2147483647";
    QTest::newRow("past any int") << "99999999999";
    QTest::newRow("past any number") << "99999999999999999999999";
}

// The row after a Location far past the band is past it too: it must not
// overflow into some other channel (channel 1, say) and be stored there.
void TestChannelCsv::locationsFarPastTheBand() {
    QFETCH(QString, location);
    const QString text = csv({"Location,Frequency", location + ",145.5", ",145.6"});
    const CloneImage blank = blankRadio();
    const ImportResult result = ImportChannelsCsv(blank, Band::Vhf, text);
    // The second row is described as following channel 110, the band's last, and not the huge
    // number above it.
    QCOMPARE(refusalTexts(result),
             (QStringList{"line 2, Location: " + location + " is no VHF channel (1 to 110)",
                          "line 3, Location: the row after channel 110 is no VHF channel (1 to "
                          "110)"}));
    QVERIFY(result.channels.isEmpty());
    QVERIFY(result.image == blank);
}

void TestChannelCsv::refusedRows_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("refusal");
    // Eight columns, so each row that uses this header has seven commas.
    const QString header = "Location,Frequency,Name,Tone,rToneFreq,cToneFreq,Mode,Status";
    QTest::newRow("out of band") << header << "5,500.000000,,,,,,"
                                 << "line 2, Frequency: 500.000000 is outside the VHF band "
                                    "108.0 – 180.0 MHz";
    QTest::newRow("not a frequency") << header << "5,abc,,,,,,"
                                     << "line 2, Frequency: abc is not a frequency in MHz";
    QTest::newRow("no frequency") << header << "5,,NAME,,,,,"
                                  << "line 2, Frequency: no frequency given";
    // With Tone the value is taken from rToneFreq, and with TSQL, in the next row, from cToneFreq.
    // The refusal names the column that was read, so a valid 88.5 in rToneFreq does not help the
    // TSQL row.
    QTest::newRow("tone not in the list")
        << header << "5,145.5,,Tone,88.6,88.6,,"
        << "line 2, rToneFreq: 88.6 is not a CTCSS tone of this radio (67.0 69.3 71.9 ... 254.1)";
    QTest::newRow("TSQL tone not in the list")
        << header << "5,145.5,,TSQL,88.5,150.0,,"
        << "line 2, cToneFreq: 150.0 is not a CTCSS tone of this radio (67.0 69.3 71.9 ... 254.1)";
    QTest::newRow("cross tone") << header << "5,145.5,,Cross,88.5,88.5,,"
                                << "line 2, Tone: Cross is not a tone mode this radio has (empty, "
                                   "Tone, TSQL, DTCS)";
    QTest::newRow("name with a refused key")
        << header << "5,145.5,A{B,,,,,"
        << "line 2, Name: A{B cannot be typed: the key '{' is refused";
    QTest::newRow("channel 1 masked") << header << "1,145.5,,,,,,Masked"
                                      << "line 2, Status: Masked cannot be set: the field is "
                                         "disabled (channel 1 is always Used)";
    // 111 is the first number past the 100 ordinary and ten extra VHF channels.
    QTest::newRow("channel out of the band")
        << header << "111,145.5,,,,,,"
        << "line 2, Location: 111 is no VHF channel (1 to 110)";
    QTest::newRow("shift the radio lacks") << "Location,Frequency,Duplex"
                                           << "5,145.5,x"
                                           << "line 2, Duplex: x is not a shift this radio has "
                                              "(empty, +, -, split, off)";
    QTest::newRow("offset too large")
        << "Location,Frequency,Duplex,Offset"
        << "5,145.5,+,120"
        << "line 2, Offset: 120 is outside the offsets 0.0 – 99.95 MHz";
    // The number in front of an unknown unit is not taken as watts: 5.0mW must not turn into the 5
    // W level.
    QTest::newRow("power neither a level nor watts")
        << "Location,Frequency,Power"
        << "5,145.5,5.0mW"
        << "line 2, Power: 5.0mW is not a power level of this radio (Low Mid2 Mid1 High, or "
           "watts)";
    QTest::newRow("DCS polarity") << "Location,Frequency,Tone,DtcsCode,DtcsPolarity"
                                  << "5,145.5,DTCS,023,RN"
                                  << "line 2, DtcsPolarity: RN: this radio reverses DCS per band "
                                     "(Common settings), not per channel";
}

// The refused row changes nothing; the rows around it are stored.
void TestChannelCsv::refusedRows() {
    QFETCH(QString, header);
    QFETCH(QString, row);
    QFETCH(QString, refusal);
    // The good row is padded to the header's width: for eight columns, "3,146.52" gets six empty
    // fields.
    const int columns = int(header.count(',')) + 1;
    QStringList good{"3", "146.52"};
    while (good.size() < columns)
        good << QString();
    // The good row stands after the refused one, so the test also shows that reading goes on past
    // a refusal.
    const QString text = csv({header, row, good.join(',')});
    const CloneImage blank = blankRadio();
    const ImportResult result = ImportChannelsCsv(blank, Band::Vhf, text);
    QCOMPARE(refusalTexts(result), QStringList{refusal});
    QCOMPARE(result.channels, QList<int>{3});
    const int refusedChannel = row.section(',', 0, 0).toInt();
    // A Location such as 111 has no record to compare, so the check is limited to numbers the band
    // has.
    if (refusedChannel >= 1 && refusedChannel <= 110) {
        const RecordRef record = ChannelRecord(blank, Band::Vhf, refusedChannel);
        QCOMPARE(ReadRecord(result.image, record), ReadRecord(blank, record));
    }
}

void TestChannelCsv::fittedFrequenciesAreNoted() {
    const QString text =
        csv({"Location,Frequency,TStep,Duplex,Offset", "4,145.0123,10.00,+,0.605"});
    // On the 10 kHz step 145.0123 becomes 145.0100, and the offset 0.605 becomes 0.60. Such
    // fitting is reported as a note and must not count as a refusal.
    const ImportResult result = ImportChannelsCsv(blankRadio(), Band::Vhf, text);
    QCOMPARE(refusalTexts(result), QStringList());
    QCOMPARE(result.notes, (QStringList{"line 2, Frequency: 145.0123 stored as 145.0100",
                                        "line 2, Offset: 0.605 stored as 0.60"}));
}

void TestChannelCsv::wholeFileErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QString()
                           << "the first line names no Frequency column: this is no "
                              "channel list in the generic CSV format";
    QTest::newRow("no frequency column") << "Location,Name\n1,A\n"
                                         << "the first line names no Frequency column: this is "
                                            "no channel list in the generic CSV format";
    QTest::newRow("unclosed quote") << "Frequency,Name\n145.5,\"AB\n"
                                    << "line 2: a quoted field is never closed";
}

void TestChannelCsv::wholeFileErrors() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    const CloneImage blank = blankRadio();
    const ImportResult result = ImportChannelsCsv(blank, Band::Vhf, text);
    // No channel may be stored when the file as a whole is in error, and the returned image must
    // equal the one passed in.
    QCOMPARE(result.error, error);
    QVERIFY(result.channels.isEmpty());
    QVERIFY(result.image == blank);
}

void TestChannelCsv::csvQuotingAndLines() {
    // One field for each case: plain text, a comma, quotes, which are doubled, a line break inside
    // a field, and an empty last field, which leaves a trailing comma.
    const QStringList fields{"plain", "a,b", "say \"hi\"", "two\nlines", ""};
    const QString line = CsvLine(fields);
    QCOMPARE(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",");
    // The byte order mark must not become part of "h1". The blank line gives no record.
    const CsvText read = ReadCsv(QChar(0xFEFF) + QString("h1,h2\r\n\r\n") + line + "\r\nlast,x");
    QCOMPARE(read.error, QString());
    QCOMPARE(read.records.size(), 3);
    QCOMPARE(read.records[0].fields, (QStringList{"h1", "h2"}));
    QCOMPARE(read.records[1].line, 3);
    QCOMPARE(read.records[1].fields, fields);
    QCOMPARE(read.records[2].line, 5);
}

void TestChannelCsv::everyOnOffFieldRoundTrips_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("value");
    for (CheckBox box : kAllCheckBoxes) {
        for (int value : {0, 1})
            QTest::addRow("%s=%d", ObjectName(box), value) << int(box) << value;
    }
}

// A channel whose one box differs from all the others keeps each box through
// an export and an import into an open channel, and the header names every
// column a field declares.
void TestChannelCsv::everyOnOffFieldRoundTrips() {
    QFETCH(int, box);
    QFETCH(int, value);
    const QStringList columns = ChannelCsvColumns();
    // A field without a CSV column has a null name here and is passed over.
    for (const RecordFieldSpec &field : RecordFields())
        QVERIFY2(!field.csv || columns.contains(QLatin1String(field.csv)), field.csv);

    CloneImage image = blankRadio();
    RecordValues values = channel(145500000, 5, "FLAGS");
    // The chosen box gets the value and the others its opposite. If two boxes were mixed up on the
    // way, the chosen one would read back wrong.
    for (CheckBox other : kAllCheckBoxes)
        CheckBoxField(other).assign(values, other == CheckBox(box) ? value : 1 - value);
    put(image, Band::Vhf, 2, values);
    const ImportResult result =
        ImportChannelsCsv(blankRadio(), Band::Vhf, ExportChannelsCsv(image, Band::Vhf));
    QCOMPARE(refusalTexts(result), QStringList());
    // The record is located through the exported image but read from the imported one. This works
    // because both come from blankRadio and have the same split.
    const RecordValues read = ReadRecord(result.image, ChannelRecord(image, Band::Vhf, 2));
    for (CheckBox other : kAllCheckBoxes) {
        const RecordFieldSpec &field = CheckBoxField(other);
        QVERIFY2(field.value(read) == field.value(values), field.name);
    }
}

QTEST_GUILESS_MAIN(TestChannelCsv)
#include "tst_channel_csv.moc"
