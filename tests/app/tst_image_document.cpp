/*
 * Checks that an ImageDocument keeps its image, undo history, data-changed flag and source file in
 * step. The test functions drive a document of their own through edit, replace or replaceUndoably
 * and then walk its QUndoStack back and forth. Several of them rely on a new document holding the
 * same bytes as a default CloneImage, with zeros where they write. Where QSignalSpy is used, the
 * arguments of imageChanged are the first offset and the length of the range.
 */
#include "app/image_document.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {
using Mark = ImageDocument::MarkChanged;

// Every byte different, so a step that restores the wrong bytes shows.
CloneImage patternImage() {
    CloneImage image;
    // The value wraps at 256 and 37 is odd, so a value comes back only after 256 offsets and
    // neighbours differ: 11, 48, 85 and so on.
    for (int i = 0; i < CloneImage::kSize; ++i)
        image.setByte(i, quint8(i * 37 + 11));
    return image;
}

// Makes one undo step whose text carries the first offset, so undoText() and redoText() tell which
// edit is next.
void setBytes(ImageDocument &document, int first, int count, quint8 value, Mark mark) {
    document.edit(
        QStringLiteral("Edit %1").arg(first),
        [=](CloneImage &image) {
            for (int i = 0; i < count; ++i)
                image.setByte(first + i, value);
        },
        mark);
}
}  // namespace

class TestImageDocument : public QObject {
    Q_OBJECT
private slots:
    void undoRestoresEveryByteAndRedoReapplies();
    void editAnnouncesTheBytesItChanged();
    void dataChangedFlag_data();
    void dataChangedFlag();
    void editThatChangesNothingLeavesNoStep();
    void replaceStartsANewHistory();
    void undoableReplacementBringsBackImageAndSource();
    void firstImageLeavesNothingToUndo();
    void historyKeepsAHundredSteps();
};

void TestImageDocument::undoRestoresEveryByteAndRedoReapplies() {
    ImageDocument document;
    document.replace(patternImage());
    setBytes(document, 800, 26, 0xAA, Mark::Yes);
    // This edit also covers the 26 bytes of the first one, so two undos reach the pattern only if
    // both steps put back what they themselves overwrote, the later one first.
    setBytes(document, 0, CloneImage::kSize, 0x00, Mark::Yes);
    const CloneImage afterBoth = document.image();
    QUndoStack *history = document.undoStack();
    QCOMPARE(history->undoText(), QStringLiteral("Edit 0"));

    history->undo();
    history->undo();
    QVERIFY(document.image() == patternImage());
    QCOMPARE(history->redoText(), QStringLiteral("Edit 800"));
    history->redo();
    QCOMPARE(document.image().bytes(800, 26), QByteArray(26, char(0xAA)));
    // Offset 799 lies just before the edited range and holds 134 in the pattern, so a redo that
    // starts one byte early shows here.
    QCOMPARE(document.image().byte(799), patternImage().byte(799));
    history->redo();
    QVERIFY(document.image() == afterBoth);
}

void TestImageDocument::editAnnouncesTheBytesItChanged() {
    ImageDocument document;
    QSignalSpy changed(&document, &ImageDocument::imageChanged);
    document.edit(
        QStringLiteral("Two bytes"),
        [](CloneImage &image) {
            image.setByte(900, 1);
            image.setByte(925, 1);
            image.setByte(910, 0);  // unchanged: the range still ends at 925
        },
        Mark::Yes);
    // Three setByte calls inside one edit give a single signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toInt(), 900);
    // The length counts both ends: 925 - 900 + 1 = 26.
    QCOMPARE(changed[0][1].toInt(), 26);
    document.undoStack()->undo();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed[1][0].toInt(), 900);
    document.replace(CloneImage());
    // After the undo the document is blank already, yet replacing it with a blank image still
    // announces the full range.
    QCOMPARE(changed.last()[0].toInt(), 0);
    QCOMPARE(changed.last()[1].toInt(), CloneImage::kSize);
}

void TestImageDocument::dataChangedFlag_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("afterEdit");
    QTest::addColumn<bool>("afterUndoOfASavedEdit");
    QTest::newRow("OK of an editor") << int(Mark::Yes) << true << true;
    // With Mark::No neither the edit nor its undo or redo may raise the flag; with Mark::Yes all
    // three do.
    QTest::newRow("store on a channel switch") << int(Mark::No) << false << false;
}

// An undo back to what was saved still counts as a change: quitting asks,
// whatever the undo stack did since.
void TestImageDocument::dataChangedFlag() {
    QFETCH(int, mark);
    QFETCH(bool, afterEdit);
    QFETCH(bool, afterUndoOfASavedEdit);
    ImageDocument document;
    setBytes(document, 1000, 4, 0x55, Mark(mark));
    QCOMPARE(document.dataChanged(), afterEdit);
    document.setDataChanged(false);  // saved
    document.undoStack()->undo();
    QCOMPARE(document.dataChanged(), afterUndoOfASavedEdit);
    document.setDataChanged(false);
    document.undoStack()->redo();
    QCOMPARE(document.dataChanged(), afterUndoOfASavedEdit);
}

void TestImageDocument::editThatChangesNothingLeavesNoStep() {
    ImageDocument document;
    QSignalSpy changed(&document, &ImageDocument::imageChanged);
    // A new document has zeros at offsets 10 to 13, so this edit writes what is there already.
    setBytes(document, 10, 4, 0x00, Mark::Yes);
    QVERIFY(!document.undoStack()->canUndo());
    QCOMPARE(changed.count(), 0);
    QVERIFY(document.dataChanged());  // OK without a change still counts
}

void TestImageDocument::replaceStartsANewHistory() {
    ImageDocument document;
    setBytes(document, 10, 4, 0x01, Mark::Yes);
    // Leaves a step to redo, because replace has to drop that side of the history as well.
    document.undoStack()->undo();
    QVERIFY(document.undoStack()->canRedo());
    document.replace(patternImage());
    QVERIFY(!document.undoStack()->canUndo());
    QVERIFY(!document.undoStack()->canRedo());
    QVERIFY(document.image() == patternImage());
}

// A download or an opened file over edits in hand: Undo brings back the
// edited image and the file it came from, the edits before it stay
// undoable, and from then on the image differs from any file.
void TestImageDocument::undoableReplacementBringsBackImageAndSource() {
    ImageDocument document;
    document.replace(CloneImage());
    // firstImageLeavesNothingToUndo does not set this, and there the replacement leaves no step
    // behind.
    document.setImagePresent(true);
    document.setSourceFile(QStringLiteral("/radio/c.eep"));
    setBytes(document, 800, 26, 0xAA, Mark::Yes);
    const CloneImage edited = document.image();
    document.setDataChanged(false);  // as Open and Save leave it

    QSignalSpy changed(&document, &ImageDocument::imageChanged);
    document.replaceUndoably(QStringLiteral("Download"), patternImage(), QString());
    QVERIFY(document.image() == patternImage());
    QCOMPARE(document.sourceFile(), QString());
    QVERIFY(!document.dataChanged());
    QCOMPARE(changed.count(), 1);
    QUndoStack *history = document.undoStack();
    // The edit and the download are one step each; count() includes steps that are undone.
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->undoText(), QStringLiteral("Download"));

    history->undo();
    QVERIFY(document.image() == edited);
    QCOMPARE(document.sourceFile(), QStringLiteral("/radio/c.eep"));
    // The remembered path outlives the source file: it is still this one after the redo below has
    // emptied sourceFile() again.
    QCOMPARE(document.rememberedFilePath(), QStringLiteral("/radio/c.eep"));
    QVERIFY(document.dataChanged());
    QCOMPARE(history->undoText(), QStringLiteral("Edit 800"));
    history->undo();
    QVERIFY(document.image() == CloneImage());

    history->redo();
    history->redo();
    QVERIFY(document.image() == patternImage());
    QCOMPARE(document.sourceFile(), QString());
    QCOMPARE(document.rememberedFilePath(), QStringLiteral("/radio/c.eep"));
}

void TestImageDocument::firstImageLeavesNothingToUndo() {
    ImageDocument document;
    // A step made before the first image must go too: after the replacement canUndo() is false,
    // not just free of an "Open" step.
    setBytes(document, 10, 4, 0x01, Mark::No);
    document.replaceUndoably(QStringLiteral("Open"), patternImage(), QStringLiteral("a.eep"));
    QVERIFY(document.image() == patternImage());
    QCOMPARE(document.sourceFile(), QStringLiteral("a.eep"));
    QVERIFY(!document.undoStack()->canUndo());
    QVERIFY(!document.dataChanged());
}

void TestImageDocument::historyKeepsAHundredSteps() {
    ImageDocument document;
    // The values 1 to 100 are never zero, so each edit changes its byte and makes a step. With
    // room for only 99 steps, offset 2 would still hold 1 after the undos.
    for (int step = 1; step <= 100; ++step)
        setBytes(document, 2 * step, 1, quint8(step), Mark::Yes);
    for (int step = 0; step < 100; ++step)
        document.undoStack()->undo();
    QVERIFY(document.image() == CloneImage());
}

QTEST_GUILESS_MAIN(TestImageDocument)
#include "tst_image_document.moc"
