/*
 * Reads the project's sources as text and reports includes that go against the table of permitted
 * folders. wrongWayIncludes() walks the tree, takes the first folder of a file's path and of its
 * quoted includes, and asks mayInclude() about the pair. One test tries that rule on sample pairs,
 * the other runs the walk over the real source folder and expects an empty list.
 */
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

// The floors of the house and what each may include. A floor sees only the
// floors below it; the executables at the top may use any library.
namespace {
// Each list is complete in itself, the floor's own name included, because the lookup does not
// follow entries further down. A new floor needs its own key and a place in the list of every
// floor that may use it. The order is not one straight stack: "edit" and "exchange" do not see
// "link", and "cli" and "ui" do not see each other.
const QHash<QString, QStringList> kAllowed = {
    {"image", {"image"}},
    {"freq", {"image", "freq"}},
    {"schema", {"image", "freq", "schema"}},
    {"text", {"image", "freq", "schema", "text"}},
    {"link", {"image", "link"}},
    {"edit", {"image", "freq", "schema", "text", "edit"}},
    {"exchange", {"image", "freq", "schema", "text", "edit", "exchange"}},
    {"app", {"image", "freq", "schema", "text", "link", "edit", "exchange", "app"}},
    {"cli", {"image", "freq", "schema", "text", "link", "edit", "exchange", "app", "cli"}},
    {"ui", {"image", "freq", "schema", "text", "link", "edit", "exchange", "app", "ui"}},
};

// True when a file of `floor` may include a header of `included`. Folders
// that are no floor (the executables, Qt's headers) are not restricted.
bool mayInclude(const QString &floor, const QString &included) {
    // Both names must be keys before the rule applies. "qx2480" is no key, so its include of "ui"
    // passes here without a look at the lists.
    if (!kAllowed.contains(floor) || !kAllowed.contains(included))
        return true;
    return kAllowed.value(floor).contains(included);
}

// Every project include of every source file below `src`, as
// "floor/file.cpp -> included/header.h" for the ones that break the rule.
QStringList wrongWayIncludes(const QString &src) {
    // Captures the folder before the first slash: "image/record_codec.h" gives "image". Headers in
    // angle brackets, or quoted without a folder, do not match. The multiline option lets the
    // caret match at every line start, not just at the start of the file.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"(\\w+)/"),
                                            QRegularExpression::MultilineOption);
    QStringList wrong;
    QDirIterator files(src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(src).relativeFilePath(path);
        // For "image/clone_image.h" this gives "image". A file directly below the source folder
        // gives its own file name, which is no key of the table and so is not restricted.
        const QString floor = relative.section(QLatin1Char('/'), 0, 0);
        QFile file(path);
        // A file that cannot be opened ends the walk with this single entry in place of those
        // gathered so far. The list is then not empty, so the test fails rather than passing over
        // a file it did not read.
        if (!file.open(QIODevice::ReadOnly))
            return {relative + QStringLiteral(" cannot be read")};
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : include.globalMatch(text)) {
            if (!mayInclude(floor, match.captured(1)))
                wrong << relative + QStringLiteral(" -> ") + match.captured(1);
        }
    }
    return wrong;
}
}  // namespace

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void sourcesIncludeOnlyDownwards();
};

// The rows cover both answers, with refusals for upward includes and for neighbours such as
// "exchange" and "link". A change to the table that turns one of these answers around fails under
// the row's name.
void TestLayers::rule_data() {
    QTest::addColumn<QString>("floor");
    QTest::addColumn<QString>("included");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("image sees no frequency rules") << "image"
                                                   << "freq" << false;
    QTest::newRow("frequency rules read the image") << "freq"
                                                    << "image" << true;
    QTest::newRow("texts sit above both") << "text"
                                          << "freq" << true;
    QTest::newRow("the field schema reads the codec") << "schema"
                                                      << "image" << true;
    QTest::newRow("the field schema knows no texts") << "schema"
                                                     << "text" << false;
    QTest::newRow("texts name fields by the schema") << "text"
                                                     << "schema" << true;
    QTest::newRow("the link knows no application") << "link"
                                                   << "app" << false;
    QTest::newRow("the link knows no texts") << "link"
                                             << "text" << false;
    QTest::newRow("the engine knows no application") << "edit"
                                                     << "app" << false;
    QTest::newRow("exchange enters rows through the engine") << "exchange"
                                                             << "edit" << true;
    QTest::newRow("exchange knows no application") << "exchange"
                                                   << "app" << false;
    QTest::newRow("exchange knows no link") << "exchange"
                                            << "link" << false;
    QTest::newRow("the command line reads channel lists") << "cli"
                                                          << "exchange" << true;
    QTest::newRow("the application drives the engine") << "app"
                                                       << "edit" << true;
    QTest::newRow("the core knows no windows") << "app"
                                               << "ui" << false;
    QTest::newRow("the command line knows no windows") << "cli"
                                                       << "ui" << false;
    QTest::newRow("windows show the application") << "ui"
                                                  << "app" << true;
    QTest::newRow("an executable uses any floor") << "qx2480"
                                                  << "ui" << true;
}

void TestLayers::rule() {
    QFETCH(QString, floor);
    QFETCH(QString, included);
    QFETCH(bool, allowed);
    QCOMPARE(mayInclude(floor, included), allowed);
}

void TestLayers::sourcesIncludeOnlyDownwards() {
    // QX_SOURCE_DIR has to be a string literal from the build, since it is joined to "/src" at
    // compile time.
    const QString src = QStringLiteral(QX_SOURCE_DIR "/src");
    // A walk over a folder that does not exist finds no files and would return an empty list, just
    // like a tree in order. Looking for one known header first makes a wrong path fail here.
    QVERIFY(QFileInfo(src + QStringLiteral("/image/clone_image.h")).exists());
    const QStringList wrong = wrongWayIncludes(src);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
