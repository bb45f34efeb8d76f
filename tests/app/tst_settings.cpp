/*
 * Checks how the settings are read from and written to an INI file: defaults and limits, encodings
 * and line endings, files that must not be touched, and the choice between the program's folder
 * and the configuration folder. Most tests write exact bytes to m_path, call the readers or
 * writers, and compare values or the raw bytes of the file. All of them share one temporary
 * folder, in which init() clears only m_path. The permission tests do their work as an ordinary
 * user inside a block of its own and check the outcome after it.
 */
#include "app/ini_file.h"
#include "app/settings.h"
#include "file_size_limit.h"
#include "ordinary_user.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
const auto kOpenToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
// On a folder this lets others list and enter it but not create or rename files there.
const auto kReadOnlyForOthers =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// with content that is not empty.
QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void missingFileGivesDefaults();
    void mainIntegers_data();
    void mainIntegers();
    void namesIgnoreCaseAndValuesAreTrimmed();
    void filePathIsCutAt1023Characters();
    void mainRoundTripKeepsOtherSections();
    void oversizedWindowsAreClamped();
    void listSizes();
    void unwritableFileIsReported();
    void fullDiskKeepsTheFile();
    void writableFileInReadOnlyFolder();
    void untouchedLinesKeepEveryByte();
    void ownValuesInTheFilesEncoding_data();
    void ownValuesInTheFilesEncoding();
    void fifoIsNeverOpened();
    void oversizedFileIsLeftAlone_data();
    void oversizedFileIsLeftAlone();
    void settingsPathFallsBackToConfigFolder();
    void readOnlyFileBesideTheProgram();
    void powerWatts_data();
    void powerWatts();

private:
    QString writeIni(const QByteArray &content);
    QString folder(const char *name) const;
    // Lives as long as the test object, so the "program" and "config" folders and the files in
    // them pass from one function to the next. A settings file left in "config" would be read
    // ahead of the one beside the program in readOnlyFileBesideTheProgram.
    QTemporaryDir m_dir;
    QString m_path;
};

// QtTest calls this before each test function and again before each data row. Removing by path
// also clears away the FIFO that fifoIsNeverOpened makes.
void TestSettings::init() {
    m_path = m_dir.filePath(QStringLiteral("QX2480.INI"));
    QFile::remove(m_path);
}

// Replaces the whole file and returns its path, so a call can stand inside a reader's argument
// list. The QFile closes on return, which puts the bytes on disk before anyone reads them.
QString TestSettings::writeIni(const QByteArray &content) {
    QFile file(m_path);
    // QVERIFY cannot be used here, because it returns without a value and this function must
    // return a path.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the fixture");
    file.write(content);
    return m_path;
}

// A folder of the temporary one that an ordinary user may enter.
QString TestSettings::folder(const char *name) const {
    // QTemporaryDir makes its folder for the owner alone; without this another user could not
    // reach anything below it.
    QFile::setPermissions(m_dir.path(), kReadOnlyForOthers);
    const QString path = m_dir.filePath(QLatin1String(name));
    QDir().mkpath(path);
    QFile::setPermissions(path, kOpenToAll);
    return path;
}

void TestSettings::missingFileGivesDefaults() {
    const MainSettings main = ReadMainSettings(m_path);
    QCOMPARE(main.port, 1);
    QCOMPARE(main.width, 7590);
    QCOMPARE(main.height, 6615);
    QCOMPARE(main.filePath, QString());
    // sizeStored tells a default size from a stored one, which the numbers alone cannot.
    QVERIFY(!main.sizeStored);
    QCOMPARE(ReadListSize(m_path, Band::Vhf).width, 7320);
    QCOMPARE(ReadListSize(m_path, Band::Uhf).height, 7080);
    QVERIFY(!ReadListSize(m_path, Band::Uhf).stored);
}

void TestSettings::mainIntegers_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("sizeStored");
    QTest::newRow("plain") << QByteArray("COM_PORT=3\nWIDTH=9000\nHIGHT=8000\n") << 3 << 9000
                           << 8000 << true;
    // A port number that is not accepted gives port 1; it is not moved to the nearest valid one.
    QTest::newRow("port 7") << QByteArray("COM_PORT=7\n") << 1 << 7590 << 6615 << false;
    QTest::newRow("port 0") << QByteArray("COM_PORT=0\n") << 1 << 7590 << 6615 << false;
    // Reading stops at the first character that is no digit, so 8000abc gives 8000. WIDTH alone
    // does not count as a stored size: HIGHT is missing and keeps its default.
    QTest::newRow("leading digits")
        << QByteArray("COM_PORT=2x\nWIDTH=8000abc\n") << 2 << 8000 << 6615 << false;
    // A key that is present without a usable number gives 0, not the default of 7590 or 6615, and
    // the size still counts as stored because both keys are there.
    QTest::newRow("no digits") << QByteArray("COM_PORT=abc\nWIDTH=\nHIGHT=-5\n") << 1 << 0 << 0
                               << true;
    QTest::newRow("HEIGHT is not the key")
        << QByteArray("HEIGHT=100\n") << 1 << 7590 << 6615 << false;
    // The second number does not fit into 64 bits either; both must stop at 32767 and not wrap to
    // a small or negative size.
    QTest::newRow("too large for 16 bits")
        << QByteArray("WIDTH=40000\nHIGHT=99999999999999999999\n") << 1 << 32767 << 32767 << true;
}

void TestSettings::mainIntegers() {
    QFETCH(QByteArray, lines);
    QFETCH(int, port);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, sizeStored);
    const MainSettings main = ReadMainSettings(writeIni("[Main]\n" + lines));
    QCOMPARE(main.port, port);
    QCOMPARE(main.width, width);
    QCOMPARE(main.height, height);
    QCOMPARE(main.sizeStored, sizeStored);
}

void TestSettings::namesIgnoreCaseAndValuesAreTrimmed() {
    // Blanks around names and values go, but the one inside "my file.eep" stays, and backslashes
    // are taken as they are, not as escapes.
    writeIni("; comment\n[main]\n  com_port = 4 \nFilePath= C:\\radio\\my file.eep \n");
    QCOMPARE(GetIniInt("MAIN", "COM_PORT", 1, m_path), 4);
    QCOMPARE(GetIniString("Main", "FILEPATH", "", m_path),
             QStringLiteral("C:\\radio\\my file.eep"));
    QCOMPARE(GetIniString("Main", "MISSING", "fallback", m_path), QStringLiteral("fallback"));
}

void TestSettings::filePathIsCutAt1023Characters() {
    const QByteArray longPath(1500, 'p');
    writeIni("[Main]\nFILEPATH=" + longPath + "\n");
    // The cut holds for both ways of reading, through the settings struct and through the plain
    // string lookup.
    QCOMPARE(ReadMainSettings(m_path).filePath.size(), 1023);
    QCOMPARE(GetIniString("Main", "FILEPATH", "", m_path).size(), 1023);
}

void TestSettings::mainRoundTripKeepsOtherSections() {
    // There is no [Main] section yet, so the write has to add one without disturbing the two that
    // exist.
    writeIni("[VHF]\nWIDTH=5000\nHIGHT=6000\n\n[Other]\nkey=kept\n");
    MainSettings main;
    main.port = 3;
    main.width = 9000;
    main.height = 7000;
    main.filePath = QStringLiteral("/home/op/radio.eep");
    main.portName = QStringLiteral("/dev/ttyUSB0");
    QVERIFY(WriteMainSettings(m_path, main));

    const MainSettings back = ReadMainSettings(m_path);
    QCOMPARE(back.port, 3);
    QCOMPARE(back.width, 9000);
    QCOMPARE(back.height, 7000);
    QCOMPARE(back.filePath, main.filePath);
    QCOMPARE(back.portName, main.portName);
    QCOMPARE(ReadListSize(m_path, Band::Vhf).width, 5000);
    QCOMPARE(GetIniString("Other", "key", "", m_path), QStringLiteral("kept"));

    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Fixes the order of the keys and that they follow each other directly; the port name is
    // checked only by reading it back.
    QVERIFY(
        text.contains("[Main]\nCOM_PORT=3\nWIDTH=9000\nHIGHT=7000\nFILEPATH=/home/op/radio.eep\n"));
}

void TestSettings::oversizedWindowsAreClamped() {
    MainSettings main;
    main.width = 50000;
    // A negative size ends up as 0, and one above the 16-bit maximum as 32767: 50000 becomes
    // 32767.
    main.height = -20;
    main.filePath = QStringLiteral("kept");
    QVERIFY(WriteMainSettings(m_path, main));
    const MainSettings back = ReadMainSettings(m_path);
    QCOMPARE(back.width, 32767);
    QCOMPARE(back.height, 0);
    QCOMPARE(back.filePath, QStringLiteral("kept"));
}

void TestSettings::listSizes() {
    QVERIFY(WriteListSize(m_path, Band::Uhf, {6000, 40000}));
    // The second write goes to the other band's section and must leave the UHF size from the first
    // one alone.
    QVERIFY(WriteListSize(m_path, Band::Vhf, {5000, 4000}));
    QCOMPARE(ReadListSize(m_path, Band::Uhf).width, 6000);
    QCOMPARE(ReadListSize(m_path, Band::Uhf).height, 32767);
    QCOMPARE(ReadListSize(m_path, Band::Vhf).height, 4000);
    // Reads the key directly, which shows that the list sections use the name HIGHT as [Main]
    // does.
    QCOMPARE(GetIniInt("UHF", "HIGHT", 0, m_path), 32767);
}

void TestSettings::unwritableFileIsReported() {
    const QString inMissingFolder = m_dir.filePath(QStringLiteral("missing/QX2480.INI"));
    QVERIFY(!WriteMainSettings(inMissingFolder, MainSettings()));
    QVERIFY(!WriteListSize(inMissingFolder, Band::Vhf, {1, 1}));
    QCOMPARE(ReadMainSettings(m_dir.path()).port, 1);  // a folder is no settings file
}

// The flush inside QSaveFile::commit() found the full disk too late: the
// file was replaced by an empty one.
void TestSettings::fullDiskKeepsTheFile() {
    const QByteArray before = "[Main]\nCOM_PORT=2\nWIDTH=9000\nHIGHT=7000\n\n[VHF]\nWIDTH=5000\n";
    writeIni(before);
    MainSettings main;
    main.filePath = QStringLiteral("/home/op/radio.eep");
    // Starts as true, so the check below passes only if the write itself reported failure.
    bool written = true;
    {
        // The settings are far longer than 16 bytes, so the write must fail partway. The block
        // ends the limit's lifetime before the file is compared.
        const FileSizeLimit full(16);
        written = WriteMainSettings(m_path, main);
    }
    QVERIFY(!written);
    QCOMPARE(readBytes(m_path), before);
}

void TestSettings::writableFileInReadOnlyFolder() {
    const QString program = folder("program");
    const QString ini = program + QStringLiteral("/QX2480.INI");
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Main]\nCOM_PORT=2\n");
    file.close();
    QVERIFY(QFile::setPermissions(ini, kOpenToAll));
    // The owner loses the write right too, so the folder is closed even when the tests already run
    // as the ordinary user who owns it. No temporary file can be made there, so the save cannot go
    // by writing a new file and renaming it; the existing one has to be written in place.
    QVERIFY(QFile::setPermissions(program, kReadOnlyForOthers & ~QFile::WriteOwner));
    MainSettings main;
    main.port = 4;
    bool written = false;
    {
        // Permission bits do not hold root back, so the write has to run as an ordinary user to
        // mean anything.
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("cannot run as an ordinary user");
        written = WriteMainSettings(DefaultSettingsLocation(program, folder("config")), main);
    }
    // Files can be removed from the folder again only with this right, which the cleanup of the
    // temporary folder needs.
    QFile::setPermissions(program, kOpenToAll);
    QVERIFY(written);
    QCOMPARE(ReadMainSettings(ini).port, 4);
}

// Another program wrote the file in its 8-bit code page with Windows line
// endings; nothing the editor does not set may change.
void TestSettings::untouchedLinesKeepEveryByte() {
    // The literals are split after \xe9 because a hex escape takes in all hex digits that follow,
    // and the "e" of "es" is one.
    const QByteArray head =
        "; Donn\xe9"
        "es \xa9 1998\r\n[Other]\r\nfolder=C:\\Donn\xe9"
        "es\r\n\r\n";
    // The last line has no line ending and holds bytes that are not valid UTF-8. A section added
    // after it must first end that line.
    const QByteArray tail = "\r\n[UHF]\r\nWIDTH=6000\r\nnote=\xff\xfe\x80";
    writeIni(head + "[Main]\r\nCOM_PORT=2\r\n" + tail);
    // The lone byte E9 is not UTF-8, so it is read as Latin-1, where it is U+00E9.
    QCOMPARE(GetIniString("Other", "folder", "", m_path), QStringLiteral("C:\\Donn\u00e9es"));
    MainSettings main;
    main.port = 3;
    QVERIFY(WriteMainSettings(m_path, main));
    QVERIFY(WriteListSize(m_path, Band::Vhf, {5000, 4000}));

    const QByteArray after = readBytes(m_path);
    QVERIFY(after.startsWith(head + "[Main]\r\nCOM_PORT=3\r\nWIDTH=7590\r\n"));
    // The missing [VHF] section is added at the end, with the file's own CR LF endings.
    QVERIFY(after.contains(tail + "\r\n[VHF]\r\nWIDTH=5000\r\nHIGHT=4000\r\n"));
    QVERIFY(!after.contains("\xef\xbf\xbd"));  // no replacement characters
    // In a file with CR LF endings two LF bytes never meet, so a pair would mean a line ending was
    // written without its CR.
    QVERIFY(!after.contains("\n\n"));
    QCOMPARE(GetIniString("Other", "folder", "", m_path), QStringLiteral("C:\\Donn\u00e9es"));
}

void TestSettings::ownValuesInTheFilesEncoding_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("stored");
    const QString accented = QStringLiteral("/home/Jos\u00e9/radio.eep");
    const QString greek = QStringLiteral("/home/\u03a9/radio.eep");
    QTest::newRow("8-bit file, Latin-1 text")
        << QByteArray(
               "; Donn\xe9"
               "es\n")
        << accented << QByteArray("FILEPATH=/home/Jos\xe9/radio.eep\n");
    // The Greek letter does not exist in Latin-1 and is stored as the UTF-8 bytes CE A9 inside an
    // 8-bit file. It must still read back as one letter, so the encoding of the file as a whole
    // cannot decide how this value is read.
    QTest::newRow("8-bit file, text beyond it")
        << QByteArray(
               "; Donn\xe9"
               "es\n")
        << greek << QByteArray("FILEPATH=/home/\xce\xa9/radio.eep\n");
    QTest::newRow("UTF-8 file") << QByteArray("; Donn\xc3\xa9\x65s\n") << accented
                                << QByteArray("FILEPATH=/home/Jos\xc3\xa9/radio.eep\n");
    // Plain ASCII does not show which encoding is meant; new text goes in as UTF-8.
    QTest::newRow("ASCII file") << QByteArray("; plain\n") << accented
                                << QByteArray("FILEPATH=/home/Jos\xc3\xa9/radio.eep\n");
}

void TestSettings::ownValuesInTheFilesEncoding() {
    QFETCH(QByteArray, file);
    QFETCH(QString, path);
    QFETCH(QByteArray, stored);
    writeIni(file);
    MainSettings main;
    main.filePath = path;
    QVERIFY(WriteMainSettings(m_path, main));
    QVERIFY(readBytes(m_path).contains(stored));
    QCOMPARE(ReadMainSettings(m_path).filePath, path);
}

void TestSettings::fifoIsNeverOpened() {
    // Opening a FIFO for reading waits until someone writes to it, so a reader that tried would
    // hang the test here.
    QCOMPARE(mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    QCOMPARE(ReadMainSettings(m_path).port, 1);
    QCOMPARE(ReadListSize(m_path, Band::Vhf).width, 7320);
    QVERIFY(!WriteMainSettings(m_path, MainSettings()));
    QVERIFY(!WriteListSize(m_path, Band::Uhf, {1, 1}));
    // The FIFO must still be there and still be no regular file: a save that renames a new file
    // over the path would have replaced it.
    QVERIFY(QFileInfo(m_path).exists() && !QFileInfo(m_path).isFile());
    QVERIFY(UnusedSettingsFileNote(m_path).contains(m_path));
}

void TestSettings::oversizedFileIsLeftAlone_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("used");
    QTest::newRow("at the limit") << IniFile::kMaxSize << true;
    // The limit itself is still allowed; one byte more and the file is neither read nor written.
    QTest::newRow("one byte over") << IniFile::kMaxSize + 1 << false;
    QTest::newRow("100 MiB") << qint64(100) * 1024 * 1024 << false;
}

void TestSettings::oversizedFileIsLeftAlone() {
    QFETCH(qint64, size);
    QFETCH(bool, used);
    // The unfinished "fill=" comes last, so the zero bytes added below lengthen its value and
    // leave COM_PORT readable.
    const QByteArray head = "[Main]\nCOM_PORT=3\n[Other]\nfill=";
    writeIni(head);
    QVERIFY(QFile(m_path).resize(size));  // the rest reads as zero bytes and costs no disk
    QCOMPARE(ReadMainSettings(m_path).port, used ? 3 : 1);
    const QString note = UnusedSettingsFileNote(m_path);
    QCOMPARE(note.isEmpty(), used);
    // The write has to refuse as well: saving from defaults would throw away content that was
    // never read.
    QCOMPARE(WriteMainSettings(m_path, MainSettings()), used);
    if (!used) {
        QVERIFY(note.contains(m_path));
        QCOMPARE(QFileInfo(m_path).size(), size);
        QVERIFY(readBytes(m_path).startsWith(head));
    }
}

void TestSettings::settingsPathFallsBackToConfigFolder() {
    const QString config = m_dir.filePath(QStringLiteral("config"));
    // The program's folder exists but holds no settings file after init(), and it is still the
    // chosen place.
    QCOMPARE(DefaultSettingsLocation(m_dir.path(), config).path, m_path);
    const SettingsLocation fallback =
        DefaultSettingsLocation(m_dir.filePath(QStringLiteral("no/such/folder")), config);
    QCOMPARE(fallback.path, config + QStringLiteral("/QX2480.INI"));
    QCOMPARE(fallback.fallback, QString());
    // When this function runs alone nothing else has made the folder, so the call above must have
    // created it.
    QVERIFY(QFileInfo(config).isDir());
}

// Installed in a read-only place, the file beside the program is read; the
// user's changes go to the configuration folder, which is read first after.
void TestSettings::readOnlyFileBesideTheProgram() {
    const QString program = folder("program");
    const QString config = folder("config");
    const QString beside = program + QStringLiteral("/QX2480.INI");
    const QByteArray original = "[Main]\nCOM_PORT=3\nWIDTH=9000\n[Other]\nkey=kept\n";
    QFile file(beside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();
    // Unlike in writableFileInReadOnlyFolder nobody may write the file itself, so writing in place
    // is ruled out too.
    QVERIFY(QFile::setPermissions(beside, QFile::ReadOwner | QFile::ReadOther));

    MainSettings read;
    MainSettings again;
    bool written = false;
    {
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("cannot run as an ordinary user");
        const SettingsLocation location = DefaultSettingsLocation(program, config);
        read = ReadMainSettings(location);
        MainSettings changed = read;
        changed.port = 4;
        written = WriteMainSettings(location, changed);
        // The location is worked out anew, as at the next start of the program, and must now lead
        // to the changed settings.
        again = ReadMainSettings(DefaultSettingsLocation(program, config));
    }
    QCOMPARE(read.port, 3);
    QCOMPARE(read.width, 9000);
    QVERIFY(written);
    QCOMPARE(readBytes(beside), original);
    const QString own = config + QStringLiteral("/QX2480.INI");
    QCOMPARE(ReadMainSettings(own).port, 4);
    // MainSettings does not hold this key, so the new file can only have it if the content of the
    // read-only one was carried over.
    QCOMPARE(GetIniString("Other", "key", "", own), QStringLiteral("kept"));
    QCOMPARE(again.port, 4);
}

void TestSettings::powerWatts_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QList<double>>("watts");
    QTest::newRow("none") << QByteArray() << QList<double>{5, 10, 20, 50};
    // The result is ordered LOW, MID2, MID1, HIGH, with MID2 before MID1, and the key names ignore
    // case.
    QTest::newRow("all four") << QByteArray("[Power]\nlow=1\nMID2=2.5\nMid1=25\nHIGH=45\n")
                              << QList<double>{1, 2.5, 25, 45};
    // An unusable value falls back to the default of its own level, here all four: 5, 10, 20 and
    // 50.
    QTest::newRow("no number, zero, negative")
        << QByteArray("[Power]\nLOW=x\nMID2=0\nMID1=-3\nHIGH=\n") << QList<double>{5, 10, 20, 50};
}

void TestSettings::powerWatts() {
    QFETCH(QByteArray, lines);
    QFETCH(QList<double>, watts);
    const PowerWatts table = ReadPowerWatts(writeIni("[Main]\nCOM_PORT=2\n" + lines));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<double>{table.watts.begin(), table.watts.end()}), watts);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
