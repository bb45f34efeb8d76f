/*
 * Runs the set command of qx2480-cli on a known radio image and checks the exit code, the text
 * printed and the bytes left in the file. Qt Test calls init() before each data row, so every row
 * starts from a freshly written fixture() image and m_radio.original can serve as the untouched
 * reference. Expected results are built from that same image by changing just the fields a command
 * should touch. Exit code 1 goes with a refused or failed edit and 2 with a malformed command
 * line; in both cases the input file must stay byte for byte the same.
 */
#include "cli_run.h"
#include "file_size_limit.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "ordinary_user.h"
#include "schema/record_fields.h"
#include "test_files.h"

#include <QtTest>

#include <optional>

namespace {
// Split 100/140; VHF plan 6 with ARS on, AM control "Auto" and wide receive
// off; UHF plan 3 with the 800 MHz range and the cellular blocks. VHF
// channel 1 and 4 and UHF PMS1L used, VHF channel 2 masked, everything else
// open.
CloneImage fixture() {
    CloneImage image;
    // The split goes in before any channel is written: ChannelRecord() takes the image because a
    // channel's place depends on the split. Each band has ten PMS channels after its ordinary
    // ones, hence the loops to 110 and 150 below.
    SetMemoryDivide(image, 100, 140);
    image.setByte(34, 0x01);
    image.setByte(36, 0x06);
    image.setByte(38, 0x03);
    image.setByte(45, 2);
    SetArs(image, Band::Vhf, 1);
    SetAmControl(image, 2);
    RecordValues vfo;
    // Transmit equals receive, and a repeater shift is kept apart as a direction and an offset.
    // Tests that move rx therefore expect tx to move along with it.
    vfo.rxFrequency = vfo.txFrequency = 145000000;
    vfo.rxStep = vfo.txStep = StepCode::k10kHz;
    vfo.repeaterOffset = 600000;
    vfo.toneMode = ToneModeCode::Enc;
    vfo.ctcssIndex = 8;
    WriteRecord(image, VfoRecord(Band::Vhf), vfo);
    WriteRecord(image, HomeRecord(Band::Vhf), vfo);
    // Copies the VHF values, so step, tone mode and CTCSS index are the same on both bands; just
    // the frequency and the offset differ.
    RecordValues uhf = vfo;
    uhf.rxFrequency = uhf.txFrequency = 435000000;
    uhf.repeaterOffset = 5000000;
    WriteRecord(image, VfoRecord(Band::Uhf), uhf);
    WriteRecord(image, HomeRecord(Band::Uhf), uhf);
    for (int channel = 1; channel <= 110; ++channel) {
        RecordValues values = vfo;
        values.status = channel == 1 || channel == 4 ? ChannelStatusCode::Used
                        : channel == 2               ? ChannelStatusCode::Masked
                                                     : ChannelStatusCode::Open;
        // Differs on purpose from the VFO's 145.000 MHz, as does the tag: when an Open channel is
        // reopened, the stored values show whether they came from the VFO or from the channel's
        // old record.
        values.rxFrequency = values.txFrequency = 145500000;
        values.tag = "CH";
        WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), values);
    }
    for (int channel = 1; channel <= 150; ++channel) {
        RecordValues values = uhf;
        // Channel 141 is PMS1L, the first one after the 140 ordinary UHF channels.
        values.status = channel == 141 ? ChannelStatusCode::Used : ChannelStatusCode::Open;
        WriteRecord(image, ChannelRecord(image, Band::Uhf, channel), values);
    }
    // Lies past the channel records, which end at 800 + 260 * 26 = 7560.
    // knownBytesAndNothingElse() would notice if a write failed to carry this byte over.
    image.setByte(8000, 0x77);
    return image;
}
}  // namespace

// Qt Test runs the private slots as tests and pairs each with the slot of the same name ending in
// _data, which supplies its rows. The plain private members below the slots are not run as tests.
class TestCliSet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void storesWhatTheWindowStores_data();
    void storesWhatTheWindowStores();
    void knownBytesAndNothingElse();
    void automaticChanges_data();
    void automaticChanges();
    void amSwitchedOnIsReported();
    void outputFile();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void refusals_data();
    void refusals();
    void invalidSplit();
    void usageErrors_data();
    void usageErrors();
    void targetsAndNamesInAnyCase_data();
    void targetsAndNamesInAnyCase();
    void help();

private:
    // Reads one record back from the file at `path`. The record is given as a function because a
    // channel can be located only with the image just read. An unreadable file yields a default
    // image, so the caller's comparison fails rather than the read crashing.
    RecordValues stored(const QString &path, RecordRef (*record)(const CloneImage &));
    ImageFileFixture m_radio;
};

void TestCliSet::init() {
    m_radio.write(fixture());
}

using RecordOf = RecordRef (*)(const CloneImage &);
// QTest keeps column values through Qt's meta-type system, so both types are declared before
// addColumn() and QFETCH use them.
Q_DECLARE_METATYPE(RecordOf)
Q_DECLARE_METATYPE(RecordValues)

RecordValues TestCliSet::stored(const QString &path, RecordOf record) {
    const CloneImage image = ReadImage(path).value_or(CloneImage());
    return ReadRecord(image, record(image));
}

// Each row pairs the assignments with the record to read back and its complete expected content.
// The expected record starts as a copy from the fixture, so a field that should not have changed
// is checked too.
void TestCliSet::storesWhatTheWindowStores_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<RecordOf>("record");
    QTest::addColumn<RecordValues>("expected");

    // Lambdas without captures convert to the plain function pointer RecordOf. The VFO and Home
    // records ignore the image, since their place does not depend on the split.
    const RecordOf vhfVfo = [](const CloneImage &) { return VfoRecord(Band::Vhf); };
    const RecordOf uhfHome = [](const CloneImage &) { return HomeRecord(Band::Uhf); };
    const RecordOf vhf3 = [](const CloneImage &i) { return ChannelRecord(i, Band::Vhf, 3); };
    const RecordOf vhf4 = [](const CloneImage &i) { return ChannelRecord(i, Band::Vhf, 4); };
    const RecordOf uhfPms1L = [](const CloneImage &i) { return ChannelRecord(i, Band::Uhf, 141); };
    const CloneImage image = fixture();

    // ARS is on, so rx=146.94 alone must set the Minus direction; the stored transmit frequency
    // still equals the receive one. In the arguments tone-mode=dcs comes before dcs=754, because
    // the DCS list is disabled while the tone mode is ENC.
    RecordValues shifted = ReadRecord(image, VfoRecord(Band::Vhf));
    shifted.rxFrequency = shifted.txFrequency = 146940000;
    shifted.offsetDirection = OffsetDirectionCode::Minus;
    shifted.repeaterOffset = 600000;
    shifted.toneMode = ToneModeCode::Dcs;
    shifted.dcsIndex = 103;
    shifted.txPower = TxPowerCode::High;
    QTest::newRow("VFO: repeater shift, DCS, power")
        << QStringList{"vhf-vfo", "rx=146.94", "tone-mode=dcs", "dcs=754", "power=high"} << vhfVfo
        << shifted;

    // 439.5125 MHz is no multiple of 10 kHz but is one of 12.5 kHz (35161 steps), so the transmit
    // step changes by itself while the receive step stays at 10 kHz. offset-mode=Transmit has to
    // come first, as it enables the tx field.
    RecordValues split = ReadRecord(image, HomeRecord(Band::Uhf));
    split.offsetDirection = OffsetDirectionCode::Split;
    split.txFrequency = 439512500;
    split.txStep = StepCode::k12_5kHz;
    split.packetSpeed = PacketSpeedCode::Bps9600;
    QTest::newRow("Home: split transmit")
        << QStringList{"uhf-home", "offset-mode=Transmit", "tx=439.5125", "packet=9600bps"}
        << uhfHome << split;

    // Channel 3 is Open, so the expected values start from the VFO record and not from the
    // channel's own 145.500 MHz. status=Used leads the arguments because the fields of an Open
    // channel are hidden. The tag is stored in capitals and padded with spaces to six characters.
    RecordValues reopened = ReadRecord(image, VfoRecord(Band::Vhf));
    reopened.tag = "AB_C  ";
    reopened.tagDisplay = 1;
    reopened.scanSkip = 1;
    reopened.ctcssIndex = 9;
    QTest::newRow("channel: reopened from the VFO")
        << QStringList{"vhf:3", "status=Used", "tag-display=1", "tag=ab_c", "skip=1", "ctcss=91.5"}
        << vhf3 << reopened;

    // status=Masked comes last, since masking disables the other fields. The offset typed as 1.23
    // is stored as 1.20 MHz.
    RecordValues channel4 = ReadRecord(image, ChannelRecord(image, Band::Vhf, 4));
    channel4.status = ChannelStatusCode::Masked;
    channel4.repeaterOffset = 1200000;
    channel4.offsetDirection = OffsetDirectionCode::Plus;
    QTest::newRow("channel: edited, then masked")
        << QStringList{"vhf:4", "offset-mode=plus", "offset=1.23", "status=Masked"} << vhf4
        << channel4;

    // 850.0125 MHz lies just above the excluded 823 to 850 MHz. It is no multiple of 10 kHz, so
    // both steps go to 12.5 kHz; unlike in the split row, the transmit side follows the receive
    // side here.
    RecordValues upper = ReadRecord(image, ChannelRecord(image, Band::Uhf, 141));
    upper.rxFrequency = upper.txFrequency = 850012500;
    upper.rxStep = upper.txStep = StepCode::k12_5kHz;
    QTest::newRow("PMS channel in the 800 MHz range")
        << QStringList{"uhf:pms1l", "rx=850.0125"} << uhfPms1L << upper;
}

// The fields compared one by one make a failure name the field that is wrong; the last comparison
// of the whole record covers the others, such as tone mode, power and packet speed.
void TestCliSet::storesWhatTheWindowStores() {
    QFETCH(QStringList, arguments);
    QFETCH(RecordOf, record);
    QFETCH(RecordValues, expected);
    const CliRun run = runCli(QStringList{"set", m_radio.file} + arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const RecordValues values = stored(m_radio.file, record);
    QCOMPARE(values.status, expected.status);
    QCOMPARE(values.rxFrequency, expected.rxFrequency);
    QCOMPARE(values.txFrequency, expected.txFrequency);
    QCOMPARE(values.offsetDirection, expected.offsetDirection);
    QCOMPARE(values.repeaterOffset, expected.repeaterOffset);
    QCOMPARE(values.rxStep, expected.rxStep);
    QCOMPARE(values.txStep, expected.txStep);
    QCOMPARE(values.tag, expected.tag);
    QCOMPARE(values, expected);
}

void TestCliSet::knownBytesAndNothingElse() {
    const CliRun run = runCli({"set", m_radio.file, "uhf:pms1l", "rx=433", "power=MID1"});
    QCOMPARE(run.exitCode, 0);
    const QByteArray after = fileBytes(m_radio.file);
    // QCOMPARE leaves the function on a mismatch, so the loop below can index both arrays with the
    // same offset.
    QCOMPARE(after.size(), m_radio.original.size());
    // Works out to 800 + 250 * 26 = 7300: 110 VHF records and 140 ordinary UHF records, 26 bytes
    // each, come before PMS1L.
    const int base = 800 + (110 + 140) * 26;  // UHF PMS1L under a 100/140 split
    // 433.000 MHz is 40 0E CF 19; MID1 is power 2; the 800 MHz flag goes.
    const QByteArray rx = QByteArray::fromHex("400ECF19");
    // The frequency is in Hz, low byte first (433000000 is 0x19CF0E40), and record bytes are
    // stored inverted. The file therefore holds BF F1 30 E6 at base + 2, and ~ turns them back.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(quint8(~after[base + 2 + i]), quint8(rx[i]));
    // The mask 0x4F looks at bits 0 to 3 and bit 6: the low bits must hold 2 and bit 6 must be
    // clear. Bits 4, 5 and 7 are not checked.
    QCOMPARE(quint8(~after[base + 16]) & 0x4F, 0x02);
    // Offsets 7300 to 7325 are the edited record and may differ; a change at any other offset
    // fails and is named.
    for (int offset = 0; offset < after.size(); ++offset) {
        if ((offset < base || offset >= base + 26) && after[offset] != m_radio.original[offset])
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(offset)));
    }
}

// The output lists the values that ended up different from what the user asked for or left alone.
// An assignment stored as typed gets no line.
void TestCliSet::automaticChanges_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::newRow("frequency rounded")
        << QStringList{"vhf-vfo", "rx=145.0133"}
        << QStringList{"rx: 145.0133 -> 145.0100", "tx: 145.0000 -> 145.0100"};
    // The steps show the order of work. rx-step=20kHz first takes tx-step along. Then 145.0125 MHz
    // fits no 20 kHz step but is 11601 steps of 12.5 kHz, so tx and both steps change. rx-step is
    // reported although it was assigned, because a later assignment changed it again.
    QTest::newRow("step fitted") << QStringList{"vhf-vfo", "rx-step=20kHz", "rx=145.0125"}
                                 << QStringList{
                                        "tx-step: 10kHz -> 20kHz", "tx: 145.0000 -> 145.0125",
                                        "rx-step: 20kHz -> 12.5kHz", "tx-step: 20kHz -> 12.5kHz"};
    // The offset is already 0.60 MHz in the fixture, so just the direction and the transmit
    // frequency are reported.
    QTest::newRow("repeater shift")
        << QStringList{"vhf-home", "rx=146.94"}
        << QStringList{"tx: 145.0000 -> 146.9400", "offset-mode: None -> Minus"};
    QTest::newRow("offset rounded") << QStringList{"vhf-vfo", "offset-mode=Minus", "offset=0.63"}
                                    << QStringList{"offset: 0.63 -> 0.60"};
    // power=LOW is stored as typed and stays out of the output; tx is listed because it followed
    // rx.
    QTest::newRow("nothing else changes") << QStringList{"vhf-vfo", "rx=145.5", "power=LOW"}
                                          << QStringList{"tx: 145.0000 -> 145.5000"};
}

void TestCliSet::automaticChanges() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    const CliRun run = runCli(QStringList{"set", m_radio.file} + arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines(run.out), out);
}

void TestCliSet::amSwitchedOnIsReported() {
    CloneImage image = fixture();
    SetAmControl(image, 1);
    m_radio.write(image);
    // The box is hidden on this radio, but the record gets the flag.
    const CliRun run = runCli({"set", m_radio.file, "vhf-vfo", "rx=145"});
    QCOMPARE(run.exitCode, 0);
    // The VFO already stands at 145.000 MHz, so rx=145 moves no frequency and the AM flag is the
    // sole change to report.
    QCOMPARE(lines(run.out), QStringList{"am: 0 -> 1"});
    const CloneImage written = ReadImage(m_radio.file).value_or(CloneImage());
    QCOMPARE(GetAmReceive(written, VfoRecord(Band::Vhf)), 1);
}

void TestCliSet::outputFile() {
    const QString out = m_radio.out;
    const CliRun run = runCli({"set", m_radio.file, "uhf-vfo", "rx=438", "-o", out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
    const CloneImage written = ReadImage(out).value_or(CloneImage());
    QCOMPARE(GetRxFrequency(written, VfoRecord(Band::Uhf)), qint64(438000000));
}

void TestCliSet::fullDiskKeepsTheFile_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("replaced through a temporary file") << false;
    QTest::newRow("written in place, the folder read-only") << true;
}

// Both rows must end with the old content intact, whichever way the program writes. The second row
// needs a folder where no temporary file can be created, but a file that can itself be written.
void TestCliSet::fullDiskKeepsTheFile() {
    QFETCH(bool, readOnlyFolder);
    QString file = m_radio.file;
    const QString folder = m_radio.dir.filePath("locked");
    if (readOnlyFolder) {
        file = folder + QStringLiteral("/radio.eep");
        QVERIFY(QDir().mkpath(folder));
        // QFile::copy() does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(file);
        QVERIFY(QFile::copy(m_radio.file, file));
        QVERIFY(QFile::setPermissions(
            file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
        // Taken away only after the copy, which needs a writable folder. Without write permission
        // here, no new file can be created beside radio.eep.
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // Other users need execute permission on the outer folder as well, or they could not reach
        // the locked one inside it.
        QVERIFY(QFile::setPermissions(m_radio.dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ExeOwner | QFile::ExeOther));
    }
    CliRun run{};
    {
        // Root is not held back by permission bits, so the read-only row means something only as
        // an ordinary user. The optional stays empty in the other row. The block ends both the
        // user switch and the size limit before the permissions are restored and the file is read
        // back.
        std::optional<OrdinaryUser> user;
        if (readOnlyFolder && !user.emplace().isOrdinary())
            QSKIP("cannot run as an ordinary user");
        // The image is longer than 4096 bytes (the fixture sets byte 8000), so a write of all of
        // it must fail partway, as on a full disk.
        const FileSizeLimit full(4096);
        run = runCli({"set", file, "uhf-vfo", "rx=438"});
    }
    // Makes the folder writable again so that its content can be deleted. In the first row the
    // folder does not exist and the call has no effect, so its result is ignored.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, "File Write Error: " + file + ": File too large\n");
    QCOMPARE(fileBytes(file), m_radio.original);
}

// Each message starts with the name and, as a rule, the value as typed. Assignments take effect
// from left to right, so what is disabled or hidden depends on the fixture and on the assignments
// before the refused one.
void TestCliSet::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::newRow("out of band") << QStringList{"vhf-vfo", "rx=150"}
                                 << "rx: 150 is outside the VHF band 144.0 – 148.0 MHz";
    QTest::newRow("excluded") << QStringList{"uhf-vfo", "rx=830"}
                              << "rx: 830 lies in 823.0 – 850.0 MHz, which this radio excludes";
    QTest::newRow("no number") << QStringList{"vhf-vfo", "rx=1.4.5"}
                               << "rx: 1.4.5 is not a frequency";
    QTest::newRow("empty") << QStringList{"vhf-vfo", "rx="}
                           << "rx: the empty text is not a frequency";
    QTest::newRow("offset too large") << QStringList{"vhf-vfo", "offset-mode=Plus", "offset=99.96"}
                                      << "offset: 99.96 is outside the offsets 0.0 – 99.95 MHz";
    QTest::newRow("refused key") << QStringList{"vhf-vfo", "rx=145,5"}
                                 << "rx: 145,5 cannot be typed: the key ',' is refused";
    QTest::newRow("refused tag key") << QStringList{"vhf:4", "tag-display=1", "tag=a{"}
                                     << "tag: a{ cannot be typed: the key '{' is refused";
    // 145.00001 has nine characters, one more than the field takes; the length is what is refused,
    // not the value.
    QTest::newRow("too long") << QStringList{"vhf-vfo", "rx=145.00001"}
                              << "rx: 145.00001 is too long: the field takes at most 8 characters";
    QTest::newRow("tag too long") << QStringList{"vhf:4", "tag-display=1", "tag=abcdefg"}
                                  << "tag: abcdefg is too long: the field takes at most 6 "
                                     "characters";
    // The Home record does offer Transmit, but here it comes after tx, which is still disabled
    // when its turn comes. The reverse order is accepted, as the split row of
    // storesWhatTheWindowStores_data() shows.
    QTest::newRow("disabled transmit")
        << QStringList{"vhf-home", "tx=145.5", "offset-mode=Transmit"}
        << "tx: 145.5 cannot be set: the field is disabled";
    // The fixture sets AM control to Auto, which hides the box.
    QTest::newRow("hidden AM box")
        << QStringList{"vhf-vfo", "am=0"} << "am: 0 cannot be set: the field is hidden";
    QTest::newRow("no AM on UHF") << QStringList{"uhf-vfo", "am=1"}
                                  << "am: the UHF VFO has no such field";
    QTest::newRow("no status in a VFO")
        << QStringList{"vhf-vfo", "status=Used"} << "status: the VHF VFO has no such field";
    QTest::newRow("no such name") << QStringList{"vhf-vfo", "colour=red"}
                                  << "colour: no such name (see set --help)";
    QTest::newRow("no such item") << QStringList{"vhf-vfo", "offset-mode=Transmit"}
                                  << "offset-mode: Transmit is not an item of the list (None "
                                     "Plus Minus)";
    // The tone mode of the fixture is ENC, so the DCS list is disabled even for a valid code.
    QTest::newRow("disabled list")
        << QStringList{"vhf-vfo", "dcs=023"} << "dcs: 023 cannot be set: the field is disabled";
    QTest::newRow("no check value")
        << QStringList{"vhf:4", "skip=yes"} << "skip: yes is neither 0 nor 1";
    QTest::newRow("no status value")
        << QStringList{"vhf:4", "status=Gone"} << "status: Gone is not Used, Masked or Open";
    QTest::newRow("channel 1 masked")
        << QStringList{"vhf:1", "status=Masked"}
        << "status: Masked cannot be set: the field is disabled (channel 1 is always Used)";
    QTest::newRow("channel 1 scan skip")
        << QStringList{"vhf:1", "skip=1"} << "skip: 1 cannot be set: the field is disabled";
    QTest::newRow("masked channel") << QStringList{"vhf:2", "rx=145"}
                                    << "rx: 145 cannot be set: the field is disabled (the "
                                       "channel is Masked)";
    QTest::newRow("open channel") << QStringList{"vhf:5", "power=LOW"}
                                  << "power: LOW cannot be set: the field is hidden (the channel "
                                     "is Open)";
    // The first assignment is valid by itself. The refusal of the second must discard it too, with
    // no file written and no line about tx printed.
    QTest::newRow("later refusal") << QStringList{"vhf-vfo", "rx=145.5", "rx=150"}
                                   << "rx: 150 is outside the VHF band 144.0 – 148.0 MHz";
    QTest::newRow("no such channel") << QStringList{"uhf:151", "rx=435"}
                                     << "uhf:151: the UHF channels are 1 to 150 and PMS1L to "
                                        "PMS5H";
    QTest::newRow("no such target")
        << QStringList{"vhf-memory", "rx=145"} << "vhf-memory: no such target (see set --help)";
}

// An edit is all or nothing: after a refusal neither the input nor the output file may show any of
// it, and standard output stays empty. The output path is given so that a file created too early
// would be noticed.
void TestCliSet::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    const QString out = m_radio.out;
    const CliRun run =
        runCli(QStringList{"set", m_radio.file} + arguments + QStringList{"-o", out});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, err + '\n');
    QCOMPARE(run.out, QString());
    QVERIFY(!QFile::exists(out));
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
}

void TestCliSet::invalidSplit() {
    CloneImage image = fixture();
    // With 200 in this word the split is no longer valid. A channel cannot be located then, so
    // vhf:4 is refused, while the VFO has a fixed place and can still be edited.
    image.setWord(256, 200);
    m_radio.write(image);
    const CliRun channel = runCli({"set", m_radio.file, "vhf:4", "rx=145"});
    QCOMPARE(channel.exitCode, 1);
    QCOMPARE(channel.err, QString("Memory Divide Data Error\n"));
    QCOMPARE(runCli({"set", m_radio.file, "vhf-vfo", "rx=145"}).exitCode, 0);
}

// radio.eep stands for the real path, which usageErrors() puts in before the run.
void TestCliSet::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no assignment") << QStringList{"set", "radio.eep", "vhf-vfo"};
    QTest::newRow("no equals sign") << QStringList{"set", "radio.eep", "vhf-vfo", "rx"};
    QTest::newRow("no name") << QStringList{"set", "radio.eep", "vhf-vfo", "=145"};
    QTest::newRow("unknown option") << QStringList{"set", "radio.eep", "vhf-vfo", "rx=1", "-x"};
    QTest::newRow("output without path") << QStringList{"set", "radio.eep", "vhf-vfo", "-o"};
    // A script's unset variable: the input must not be written instead.
    QTest::newRow("empty output") << QStringList{"set",       "radio.eep", "vhf-vfo",
                                                 "rx=146.52", "-o",        ""};
    QTest::newRow("empty --output")
        << QStringList{"set", "radio.eep", "vhf-vfo", "rx=146.52", "--output", ""};
}

void TestCliSet::usageErrors() {
    QFETCH(QStringList, arguments);
    arguments.replaceInStrings(QStringLiteral("radio.eep"), m_radio.file);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    // The usage text goes to standard error here; help() checks that --help prints to standard
    // output with exit code 0.
    QVERIFY(run.err.startsWith("Usage: qx2480-cli set"));
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
}

// The columns differ in letter case alone. The second is not lower case throughout: PMS1L and
// CH-01 are in capitals there, so that both spellings are tried. The value of a list item varies
// as well, as in plus and Plus.
void TestCliSet::targetsAndNamesInAnyCase_data() {
    QTest::addColumn<QStringList>("mixed");
    QTest::addColumn<QStringList>("lower");
    QTest::newRow("record") << QStringList{"VHF-VFO", "RX=146.52", "Offset-Mode=plus"}
                            << QStringList{"vhf-vfo", "rx=146.52", "offset-mode=Plus"};
    QTest::newRow("channel") << QStringList{"Vhf:4", "TAG-DISPLAY=1", "Tag=club"}
                             << QStringList{"vhf:4", "tag-display=1", "tag=club"};
    QTest::newRow("PMS channel") << QStringList{"UHF:pms1l", "Skip=1"}
                                 << QStringList{"uhf:PMS1L", "skip=1"};
    QTest::newRow("common") << QStringList{"COMMON", "BEEP=0", "Dimmer=3"}
                            << QStringList{"common", "beep=0", "dimmer=3"};
    QTest::newRow("dtmf") << QStringList{"Dtmf", "ch-01=123"} << QStringList{"dtmf", "CH-01=123"};
}

// One rule for every TARGET and NAME: any case.
void TestCliSet::targetsAndNamesInAnyCase() {
    QFETCH(QStringList, mixed);
    QFETCH(QStringList, lower);
    const QString mixedOut = m_radio.dir.filePath("mixed.eep");
    const QString lowerOut = m_radio.dir.filePath("lower.eep");
    const CliRun mixedRun =
        runCli(QStringList{"set", m_radio.file} + mixed + QStringList{"-o", mixedOut});
    const CliRun lowerRun =
        runCli(QStringList{"set", m_radio.file} + lower + QStringList{"-o", lowerOut});
    QCOMPARE(mixedRun.err, QString());
    QCOMPARE(lowerRun.err, QString());
    QCOMPARE(mixedRun.exitCode, 0);
    QCOMPARE(mixedRun.out, lowerRun.out);
    // Rules out a hollow pass in which both commands changed nothing and the two outputs were
    // equal for that reason.
    QVERIFY(fileBytes(lowerOut) != m_radio.original);
    QCOMPARE(fileBytes(mixedOut), fileBytes(lowerOut));
}

void TestCliSet::help() {
    const CliRun run = runCli({"set", "--help"});
    QCOMPARE(run.exitCode, 0);
    for (const char *word : {"vhf-vfo", "uhf-home", "vhf:N", "PMS5H", "offset-mode", "rx-step",
                             "tone-mode", "ctcss", "dcs", "power", "packet", "am", "status", "skip",
                             "tag-display", "Transmit", "ENC+DEC", "9600bps", "Masked"})
        QVERIFY2(run.out.contains(QLatin1String(word)), word);
    QVERIFY(runCli({"--help"}).out.contains("set FILE.eep TARGET NAME=VALUE"));
    QVERIFY(run.out.contains("Every TARGET, NAME and list item is matched in any case"));
    // Every field a record declares an entry for is named, with its values.
    for (const RecordFieldSpec &field : RecordFields()) {
        // A field with a null entry has no name on the command line, so the help need not list it.
        // The width -12 pads the name on the right to twelve characters, so rx-step is followed by
        // five spaces, one more space and then its help text.
        if (field.entry) {
            const QString line = QStringLiteral("  %1 ").arg(QLatin1String(field.entry), -12) +
                                 QLatin1String(field.help);
            QVERIFY2(run.out.contains(line), field.entry);
        }
    }
}

// Supplies main() with a QCoreApplication, so the test needs no display. The .moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCliSet)
#include "tst_cli_set.moc"
