/*
 * Runs the channels and show commands on a hand-built image and checks the tab-separated table and
 * the JSON they print. The fixture puts ordinary, masked and out-of-range values at known places,
 * and the tests look them up by row number or key. Wrong arguments must give exit code 2 and an
 * unreadable file exit code 1, both with nothing on standard output. An image with an invalid
 * channel split still succeeds, but with a warning and without channels. The last test feeds
 * random images to both commands to see that the output keeps its form.
 */
#include "cli_run.h"
#include "image/dtmf_codec.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "test_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Thirteen columns and so twelve tabs, a number that anyImageIsShown expects in each printed row.
const QString kHeader = QStringLiteral(
    "Band\tCh\tTag\tFreq\tShift\tStep\tTone\tCTCSS\tDCS\tTxPwr\tSkip\tPacket\tStatus");

// Split 100/140; VHF channel 1 used, UHF PMS5H masked with a split Tx
// frequency, everything else Open; a few settings, flags and memories.
CloneImage fixture() {
    CloneImage image;
    // Comes first, because the place of a channel's record depends on the split stored in the
    // image that ChannelRecord is given.
    SetMemoryDivide(image, 100, 140);
    const RecordRef vhf1 = ChannelRecord(image, Band::Vhf, 1);
    SetChannelStatus(image, vhf1, ChannelStatusCode::Used);
    SetTag(image, vhf1, "abc");
    SetTagDisplay(image, vhf1, 1);
    SetRxFrequency(image, vhf1, 145500000);
    SetTxFrequency(image, vhf1, 144900000);
    SetOffsetDirection(image, vhf1, OffsetDirectionCode::Minus);
    SetRepeaterOffset(image, vhf1, 600000);
    SetRxStep(image, vhf1, StepCode::k25kHz);
    SetTxStep(image, vhf1, StepCode::k20kHz);
    SetToneMode(image, vhf1, ToneModeCode::EncDec);
    SetCtcssIndex(image, vhf1, 12);
    SetAmReceive(image, vhf1, 1);
    SetTxPower(image, vhf1, TxPowerCode::High);
    // A blank record has status 0, which means Used, so the other channels have to be opened one
    // by one. Channels 101 to 110 are the ten PMS channels that follow the 100 ordinary ones.
    for (int channel = 2; channel <= 110; ++channel)
        SetChannelStatus(image, ChannelRecord(image, Band::Vhf, channel), ChannelStatusCode::Open);
    for (int channel = 1; channel <= 149; ++channel)
        SetChannelStatus(image, ChannelRecord(image, Band::Uhf, channel), ChannelStatusCode::Open);
    // 140 ordinary channels and ten PMS channels make 150, so this is the last one, PMS5H.
    const RecordRef uhfPms5h = ChannelRecord(image, Band::Uhf, 150);
    SetChannelStatus(image, uhfPms5h, ChannelStatusCode::Masked);
    SetRxFrequency(image, uhfPms5h, 433000000);
    SetTxFrequency(image, uhfPms5h, 435000000);
    SetOffsetDirection(image, uhfPms5h, OffsetDirectionCode::Split);
    // This tone mode and the DCS index after it have no entry in the tables. channels must print
    // them as ?9 and ?200, and show as plain numbers.
    SetToneMode(image, uhfPms5h, ToneModeCode(9));
    SetDcsIndex(image, uhfPms5h, 200);
    SetScanSkip(image, uhfPms5h, 1);
    SetPacketSpeed(image, uhfPms5h, PacketSpeedCode::Bps9600);
    // TagDisplay stays 0 for this record, so the table leaves the tag cell empty while show still
    // prints the tag.
    SetTag(image, uhfPms5h, "PMS");
    image.setByte(36, 0x0E);  // VHF plan 6, ARS variant
    image.setByte(45, 2);
    // show must report this split as 0, because a VFO has none. The same setting in the home
    // record below must come out as it is.
    SetOffsetDirection(image, VfoRecord(Band::Vhf), OffsetDirectionCode::Split);
    SetRxFrequency(image, HomeRecord(Band::Uhf), 439000000);
    SetOffsetDirection(image, HomeRecord(Band::Uhf), OffsetDirectionCode::Split);
    SetApo(image, 4);
    SetRfSql(image, Band::Uhf, 3);
    // Keys count from 0, so this is [P3].
    SetProgramKey(image, 2, 10);
    SetCwIdText(image, "JA1XYZ");
    SetDtmfMemory(image, "12AB", 0);
    // A blank image holds zeros here, and a zero byte is a digit, not the filler of an empty
    // memory.
    for (int memory = 1; memory < kDtmfMemories; ++memory)
        SetDtmfMemory(image, QString(), memory);
    return image;
}

// Text that ends in a line feed splits into one empty string too many. Only that one is dropped,
// so an empty line in the middle still counts as a row.
QStringList printedLines(const QString &out) {
    QStringList result = out.split('\n');
    if (result.last().isEmpty())
        result.removeLast();
    return result;
}
}  // namespace

class TestCliViews : public QObject {
    Q_OBJECT
private slots:
    void channelsListsEveryChannel();
    void channelsOfOneBand_data();
    void channelsOfOneBand();
    void showHoldsEveryField();
    void usageErrors_data();
    void usageErrors();
    void invalidImageFile_data();
    void invalidImageFile();
    void invalidSplit_data();
    void invalidSplit();
    void anyImageIsShown();

private:
    QString write(const CloneImage &image, const QString &name = "radio.eep");
    QTemporaryDir m_dir;
};

// Gives an empty path when the image cannot be written, and the command run on it then fails the
// test. A file of the same name is overwritten.
QString TestCliViews::write(const CloneImage &image, const QString &name) {
    const QString path = m_dir.filePath(name);
    return WriteImage(path, image) ? path : QString();
}

void TestCliViews::channelsListsEveryChannel() {
    const CliRun run = runCli({"channels", write(fixture())});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QStringList rows = printedLines(run.out);
    // The header, 100 + 10 VHF rows and 140 + 10 UHF rows. VHF channel n is at rows[n] and UHF
    // channel n at rows[110 + n], so rows[260] is UHF channel 150.
    QCOMPARE(rows.size(), 1 + 110 + 150);
    QCOMPARE(rows[0], kHeader);
    // For a minus shift the Shift cell shows the offset, here 600000 Hz as -0.60. For a split it
    // shows the Tx frequency instead, as in the last row.
    QCOMPARE(rows[1], QStringLiteral("VHF\t1\tABC   \t145.5000\t-0.60\t25kHz\tENC+DEC\t100.0\t023\t"
                                     "HIGH\tOFF\t1200bps\tUsed"));
    // An Open channel shows its band, number and status, and dashes stand in for the other cells.
    QCOMPARE(rows[2],
             QStringLiteral("VHF\t2\t---\t---\t---\t---\t---\t---\t---\t---\t---\t---\tOpen"));
    QVERIFY(rows[101].startsWith("VHF\tPMS1L\t---\t"));
    QVERIFY(rows[110].startsWith("VHF\tPMS5H\t"));
    QVERIFY(rows[111].startsWith("UHF\t1\t---\t"));
    QCOMPARE(rows[260],
             QStringLiteral("UHF\tPMS5H\t\t433.0000\t435.0000\t5KHz\t?9\t67.0\t?200\tLOW\t"
                            "Skip\t9600bps\tMasked"));
}

void TestCliViews::channelsOfOneBand_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("rows");
    // FILE is replaced by the real path once the test has written the image. The two rows put the
    // option after and before it, as both orders must work.
    QTest::newRow("vhf after the file") << QStringList{"FILE", "--band", "vhf"} << "VHF" << 110;
    QTest::newRow("uhf before the file") << QStringList{"--band", "uhf", "FILE"} << "UHF" << 150;
}

void TestCliViews::channelsOfOneBand() {
    QFETCH(QStringList, options);
    QFETCH(QString, band);
    QFETCH(int, rows);
    options.replaceInStrings("FILE", write(fixture()));
    const CliRun run = runCli(QStringList{"channels"} + options);
    QCOMPARE(run.exitCode, 0);
    const QStringList printed = printedLines(run.out);
    QCOMPARE(printed.size(), 1 + rows);
    // Starts at 1, as the header belongs to no band.
    for (int i = 1; i < printed.size(); ++i)
        QVERIFY(printed[i].startsWith(band + '\t'));
}

void TestCliViews::showHoldsEveryField() {
    const CliRun run = runCli({"show", write(fixture())});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QJsonParseError error;
    // object() is empty when the text does not parse, so the error is checked before the content.
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // QJsonObject sorts its keys, so this list has to be alphabetical whatever order the tool
    // prints.
    QCOMPARE(root.keys(), (QStringList{"channels", "config", "cwId", "divide", "dtmf", "home",
                                       "settings", "vfo"}));
    QCOMPARE(root["divide"].toObject(), (QJsonObject{{"VHF", 100}, {"UHF", 140}}));

    const QJsonObject config = root["config"].toObject();
    QCOMPARE(config.size(), 9);
    // This code and the ARS flag share byte 36: 0x0E is 8 + 6, the flag and the code 6.
    QCOMPARE(config["VHF band-plan code"].toInt(), 6);
    QCOMPARE(config["VHF ARS variant flag"].toInt(), 1);
    QCOMPARE(config["cellular-block code"].toInt(), 2);
    QCOMPARE(config["800 MHz range flag"].toInt(), 0);
    QVERIFY(config.contains("cellular-block variant flag"));

    const QJsonArray vhf = root["channels"]["VHF"].toArray();
    const QJsonArray uhf = root["channels"]["UHF"].toArray();
    QCOMPARE(vhf.size(), 110);
    QCOMPARE(uhf.size(), 150);
    // show gives codes and Hz where channels gives text: the 25 kHz step is 5, the minus shift 2,
    // ENC+DEC 2 and high power 3. The whole object is compared, so an additional field fails as
    // well.
    const QJsonObject first{
        {"label", "1"},
        {"ChannelStatus", 0},
        {"ScanSkip", 0},
        {"TagDisplay", 1},
        {"OffsetDirection", 2},
        {"RxFrequency", 145500000},
        {"TxFrequency", 144900000},
        {"RepeaterOffset", 600000},
        {"RxStep", 5},
        {"TxStep", 4},
        {"ToneMode", 2},
        {"CtcssIndex", 12},
        {"DcsIndex", 0},
        {"AmReceive", 1},
        {"PacketSpeed", 0},
        {"TxPower", 3},
        {"Tag", "ABC   "},
    };
    QCOMPARE(vhf[0].toObject(), first);
    const QJsonObject last = uhf[149].toObject();
    QCOMPARE(last["label"].toString(), QStringLiteral("PMS5H"));
    QCOMPARE(last["ChannelStatus"].toInt(), 1);
    QCOMPARE(last["OffsetDirection"].toInt(), 3);
    QCOMPARE(last["DcsIndex"].toInt(), 200);
    QCOMPARE(last["Tag"].toString(), QStringLiteral("PMS   "));
    QVERIFY(!last.contains("AmReceive"));
    // UHF channels have no AmReceive, which leaves 16 of the 17 fields.
    QCOMPARE(last.size(), first.size() - 1);

    const QJsonObject vfo = root["vfo"].toObject();
    QCOMPARE(vfo["VHF"]["OffsetDirection"].toInt(), 0);  // a VFO never reports a split
    // Fewer fields than a channel has, with UHF again one short of VHF.
    QCOMPARE(vfo["VHF"].toObject().size(), 12);
    QCOMPARE(vfo["UHF"].toObject().size(), 11);
    QVERIFY(!vfo["VHF"].toObject().contains("Tag"));
    const QJsonObject home = root["home"].toObject();
    QCOMPARE(home["UHF"]["OffsetDirection"].toInt(), 3);
    QCOMPARE(home["UHF"]["RxFrequency"].toInteger(), 439000000);

    const QJsonObject settings = root["settings"].toObject();
    const QStringList labels{"APO",
                             "ARS",
                             "Beep",
                             "CW ID",
                             "Dimmer",
                             "DCS Reverse",
                             "Display Mode",
                             "DTMF Delay",
                             "DTMF Speed",
                             "Lock Mode",
                             "Tx Lock Mode",
                             "Mic Select",
                             "Mute Mode select",
                             "[P1]",
                             "[P2]",
                             "[P3]",
                             "[P4]",
                             "RF SQL",
                             "Scan Mode",
                             "Speaker Control",
                             "T.O.T Time",
                             "Tx Narrow",
                             "VFO Tracking",
                             "AM Control"};
    // keys() comes sorted, and the labels above do not, so a sorted copy is compared.
    QStringList sorted = labels;
    sorted.sort();
    QCOMPARE(settings.keys(), sorted);
    QCOMPARE(settings["APO"].toInt(), 4);
    QCOMPARE(settings["[P3]"].toInt(), 10);
    // A setting kept for each band is an object with both bands. The fixture sets UHF only, so
    // swapped bands would show.
    QCOMPARE(settings["RF SQL"].toObject(), (QJsonObject{{"VHF", 0}, {"UHF", 3}}));
    QVERIFY(settings["Tx Narrow"].isObject());

    QCOMPARE(root["cwId"].toString(), QStringLiteral("JA1XYZ"));
    const QJsonArray dtmf = root["dtmf"].toArray();
    QCOMPARE(dtmf.size(), 16);
    QCOMPARE(dtmf[0].toString(), QStringLiteral("12AB"));
    QCOMPARE(dtmf[15].toString(), QString());
}

void TestCliViews::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("channels without file") << QStringList{"channels"};
    // Band names have to match in case, so vhF is unknown.
    QTest::newRow("channels, unknown band") << QStringList{"channels", "a.eep", "--band", "vhF"};
    QTest::newRow("channels, band missing") << QStringList{"channels", "a.eep", "--band"};
    QTest::newRow("channels, band twice")
        << QStringList{"channels", "a.eep", "--band", "vhf", "--band", "uhf"};
    QTest::newRow("channels, unknown option") << QStringList{"channels", "a.eep", "--all"};
    QTest::newRow("show without file") << QStringList{"show"};
    QTest::newRow("show, option") << QStringList{"show", "--band"};
}

void TestCliViews::usageErrors() {
    QFETCH(QStringList, arguments);
    const CliRun run = runCli(arguments);
    // a.eep does not exist, so 2 instead of 1 also shows that the arguments are checked before the
    // file is read.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY(run.err.contains("Usage: qx2480-cli " + arguments[0]));
}

void TestCliViews::invalidImageFile_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("size");
    // An image has exactly 8192 bytes, so these two sizes are one short and one too many. The size
    // -1 makes the test write no file.
    QTest::newRow("channels, 8191 bytes") << "channels" << 8191;
    QTest::newRow("show, 8193 bytes") << "show" << 8193;
    QTest::newRow("show, missing file") << "show" << -1;
}

void TestCliViews::invalidImageFile() {
    QFETCH(QString, command);
    QFETCH(int, size);
    const QString path = m_dir.filePath(QStringLiteral("size%1.eep").arg(size));
    if (size >= 0)
        writeFile(path, QByteArray(size, '\xff'));
    const CliRun run = runCli({command, path});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY(run.err.contains("File Read Error: " + path));
}

void TestCliViews::invalidSplit_data() {
    QTest::addColumn<int>("vhf");
    QTest::addColumn<int>("uhf");
    QTest::addColumn<int>("lastVhfRecord");
    // The third word must be the VHF count plus 10. The first three rows respect that, with 0 +
    // 10, 240 + 10 and 100 + 10, so only their counts are wrong. The fourth has good counts, but
    // lacks the 130 that belongs to them.
    QTest::newRow("no VHF channels") << 0 << 240 << 10;
    QTest::newRow("no UHF channels") << 240 << 0 << 250;
    QTest::newRow("sum 200") << 100 << 100 << 110;
    QTest::newRow("last VHF record disagrees") << 120 << 120 << 0xFFFF;
    QTest::newRow("all words 0xFFFF") << 0xFFFF << 0xFFFF << 0xFFFF;
}

// Neither command reads a channel, both warn and still succeed.
void TestCliViews::invalidSplit() {
    QFETCH(int, vhf);
    QFETCH(int, uhf);
    QFETCH(int, lastVhfRecord);
    CloneImage image = fixture();
    // The words are written directly, after the fixture has placed its channels with a valid
    // split.
    image.setWord(256, quint16(vhf));
    image.setWord(260, quint16(uhf));
    image.setWord(264, quint16(lastVhfRecord));
    const QString path = write(image);

    const CliRun channels = runCli({"channels", path});
    QCOMPARE(channels.exitCode, 0);
    QCOMPARE(channels.out, kHeader + '\n');
    QVERIFY(channels.err.startsWith("Warning: "));

    const CliRun show = runCli({"show", path});
    QCOMPARE(show.exitCode, 0);
    QVERIFY(show.err.startsWith("Warning: "));
    const QJsonObject root = QJsonDocument::fromJson(show.out.toUtf8()).object();
    // isNull() is false for a missing key, so channels has to be present with the value null. The
    // other parts must still be shown, with the divide as it is stored.
    QVERIFY(root["channels"].isNull());
    QCOMPARE(root["divide"]["VHF"].toInt(), vhf);
    QCOMPARE(root["cwId"].toString(), QStringLiteral("JA1XYZ"));
}

// Random bytes, half of them under a random valid split: every row has its
// thirteen cells and the JSON always parses (the sanitizer build would catch
// any read outside the image).
void TestCliViews::anyImageIsShown() {
    // The fixed seed gives the same images in each run, so a failure can be repeated.
    QRandomGenerator random(4);
    for (int round = 0; round < 20; ++round) {
        CloneImage image;
        for (int i = 0; i < CloneImage::kSize; ++i)
            image.setByte(i, quint8(random.bounded(256)));
        const bool valid = round % 2 == 0;
        if (valid) {
            // bounded() leaves out its upper end, so this is 1 to 239 and UHF keeps at least one
            // channel.
            const int vhf = random.bounded(1, 240);
            SetMemoryDivide(image, vhf, 240 - vhf);
        }
        const QString path = write(image, QStringLiteral("random%1.eep").arg(round));

        const CliRun channels = runCli({"channels", path});
        QCOMPARE(channels.exitCode, 0);
        const QStringList rows = printedLines(channels.out);
        // 240 ordinary channels and ten PMS channels for each band make 260, whatever the split.
        // Without a valid split only the header is printed.
        QCOMPARE(rows.size(), valid ? 1 + 260 : 1);
        // A random tag may hold a tab or a line feed. Printed as it is, it would add a cell or
        // break the row in two.
        for (const QString &row : rows)
            QCOMPARE(row.count('\t'), 12);

        const CliRun show = runCli({"show", path});
        QCOMPARE(show.exitCode, 0);
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(show.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The odd rounds count on their random words not forming a valid split, which the fixed
        // seed keeps true from run to run.
        QCOMPARE(root["channels"].isNull(), !valid);
        if (valid) {
            const int count =
                root["channels"]["VHF"].toArray().size() + root["channels"]["UHF"].toArray().size();
            QCOMPARE(count, 260);
        }
    }
}

QTEST_GUILESS_MAIN(TestCliViews)
#include "tst_cli_views.moc"
