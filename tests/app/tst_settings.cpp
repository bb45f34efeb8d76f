#include "app/settings.h"

#include <QTemporaryDir>
#include <QtTest>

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
    void settingsPathFallsBackToConfigFolder();

private:
    QString writeIni(const QByteArray &content);
    QTemporaryDir m_dir;
    QString m_path;
};

void TestSettings::init() {
    m_path = m_dir.filePath(QStringLiteral("QX2480.INI"));
    QFile::remove(m_path);
}

QString TestSettings::writeIni(const QByteArray &content) {
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the fixture");
    file.write(content);
    return m_path;
}

void TestSettings::missingFileGivesDefaults() {
    const MainSettings main = ReadMainSettings(m_path);
    QCOMPARE(main.port, 1);
    QCOMPARE(main.width, 7590);
    QCOMPARE(main.height, 6615);
    QCOMPARE(main.filePath, QString());
    QCOMPARE(ReadListSize(m_path, Band::Vhf).width, 7320);
    QCOMPARE(ReadListSize(m_path, Band::Uhf).height, 7080);
}

void TestSettings::mainIntegers_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("plain") << QByteArray("COM_PORT=3\nWIDTH=9000\nHIGHT=8000\n") << 3 << 9000
                           << 8000;
    QTest::newRow("port 7") << QByteArray("COM_PORT=7\n") << 1 << 7590 << 6615;
    QTest::newRow("port 0") << QByteArray("COM_PORT=0\n") << 1 << 7590 << 6615;
    QTest::newRow("leading digits")
        << QByteArray("COM_PORT=2x\nWIDTH=8000abc\n") << 2 << 8000 << 6615;
    QTest::newRow("no digits") << QByteArray("COM_PORT=abc\nWIDTH=\nHIGHT=-5\n") << 1 << 0 << 0;
    QTest::newRow("HEIGHT is not the key") << QByteArray("HEIGHT=100\n") << 1 << 7590 << 6615;
    QTest::newRow("too large for 16 bits")
        << QByteArray("WIDTH=40000\nHIGHT=99999999999999999999\n") << 1 << 32767 << 32767;
}

void TestSettings::mainIntegers() {
    QFETCH(QByteArray, lines);
    QFETCH(int, port);
    QFETCH(int, width);
    QFETCH(int, height);
    const MainSettings main = ReadMainSettings(writeIni("[Main]\n" + lines));
    QCOMPARE(main.port, port);
    QCOMPARE(main.width, width);
    QCOMPARE(main.height, height);
}

void TestSettings::namesIgnoreCaseAndValuesAreTrimmed() {
    writeIni("; comment\n[main]\n  com_port = 4 \nFilePath= C:\\radio\\my file.eep \n");
    QCOMPARE(GetIniInt("MAIN", "COM_PORT", 1, m_path), 4);
    QCOMPARE(GetIniString("Main", "FILEPATH", "", m_path),
             QStringLiteral("C:\\radio\\my file.eep"));
    QCOMPARE(GetIniString("Main", "MISSING", "fallback", m_path), QStringLiteral("fallback"));
}

void TestSettings::filePathIsCutAt1023Characters() {
    const QByteArray longPath(1500, 'p');
    writeIni("[Main]\nFILEPATH=" + longPath + "\n");
    QCOMPARE(ReadMainSettings(m_path).filePath.size(), 1023);
    QCOMPARE(GetIniString("Main", "FILEPATH", "", m_path).size(), 1023);
}

void TestSettings::mainRoundTripKeepsOtherSections() {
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
    QVERIFY(
        text.contains("[Main]\nCOM_PORT=3\nWIDTH=9000\nHIGHT=7000\nFILEPATH=/home/op/radio.eep\n"));
}

void TestSettings::oversizedWindowsAreClamped() {
    MainSettings main;
    main.width = 50000;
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
    QVERIFY(WriteListSize(m_path, Band::Vhf, {5000, 4000}));
    QCOMPARE(ReadListSize(m_path, Band::Uhf).width, 6000);
    QCOMPARE(ReadListSize(m_path, Band::Uhf).height, 32767);
    QCOMPARE(ReadListSize(m_path, Band::Vhf).height, 4000);
    QCOMPARE(GetIniInt("UHF", "HIGHT", 0, m_path), 32767);
}

void TestSettings::unwritableFileIsReported() {
    const QString inMissingFolder = m_dir.filePath(QStringLiteral("missing/QX2480.INI"));
    QVERIFY(!WriteMainSettings(inMissingFolder, MainSettings()));
    QVERIFY(!WriteListSize(inMissingFolder, Band::Vhf, {1, 1}));
    QCOMPARE(ReadMainSettings(m_dir.path()).port, 1);  // a folder is no settings file
}

void TestSettings::settingsPathFallsBackToConfigFolder() {
    QCOMPARE(DefaultSettingsPath(m_dir.path()), m_path);
    QStandardPaths::setTestModeEnabled(true);
    const QString fallback = DefaultSettingsPath(m_dir.filePath(QStringLiteral("no/such/folder")));
    QVERIFY(fallback.endsWith(QStringLiteral("/QX2480.INI")));
    QVERIFY(
        fallback.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
