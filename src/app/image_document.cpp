#include "app/image_document.h"

#include <QUndoStack>

#include <utility>

namespace {
// Each step keeps one whole image (8 KiB), so a long history stays small.
constexpr int kUndoSteps = 200;

struct ByteRange {
    int first = 0;
    int count = 0;
};

ByteRange differingBytes(const CloneImage &a, const CloneImage &b) {
    int first = 0;
    while (first < CloneImage::kSize && a.byte(first) == b.byte(first))
        ++first;
    int last = CloneImage::kSize - 1;
    while (last > first && a.byte(last) == b.byte(last))
        --last;
    return first == CloneImage::kSize ? ByteRange{} : ByteRange{first, last - first + 1};
}
}  // namespace

// Undo and redo both swap the image the step holds with the document's, so
// one snapshot serves both directions. A replacement swaps the source file
// too, and marks the data changed only once it is undone: a download or an
// opened file is no change of the user's, but going back and forth between
// two images is.
class ImageDocument::Step : public QUndoCommand {
public:
    Step(ImageDocument &document, const QString &label, const CloneImage &other, MarkChanged mark)
        : QUndoCommand(label), m_document(document), m_other(other), m_mark(mark) {}
    Step(ImageDocument &document, const QString &label, const CloneImage &other,
         const QString &sourceFile)
        : QUndoCommand(label),
          m_document(document),
          m_other(other),
          m_mark(MarkChanged::No),
          m_replacement(true),
          m_otherSource(sourceFile) {}

    void undo() override { swap(); }
    void redo() override { swap(); }

private:
    void swap() {
        m_document.swapImage(m_other, m_mark);
        if (m_replacement) {
            m_document.swapSourceFile(m_otherSource);
            m_mark = MarkChanged::Yes;
        }
    }

    ImageDocument &m_document;
    CloneImage m_other;
    MarkChanged m_mark;
    bool m_replacement = false;
    QString m_otherSource;
};

ImageDocument::ImageDocument(QObject *parent) : QObject(parent), m_undoStack(new QUndoStack(this)) {
    m_undoStack->setUndoLimit(kUndoSteps);
}

ImageDocument::~ImageDocument() = default;

void ImageDocument::edit(const QString &label, const std::function<void(CloneImage &)> &change,
                         MarkChanged mark) {
    CloneImage changed = m_image;
    change(changed);
    if (changed == m_image) {
        if (mark == MarkChanged::Yes)
            setDataChanged(true);
        return;
    }
    m_undoStack->push(new Step(*this, label, changed, mark));
}

void ImageDocument::replace(const CloneImage &image) {
    m_undoStack->clear();
    m_image = image;
    emit imageChanged(0, CloneImage::kSize);
}

void ImageDocument::replaceUndoably(const QString &label, const CloneImage &image,
                                    const QString &sourceFile) {
    if (!m_imagePresent) {
        replace(image);
        setSourceFile(sourceFile);
        return;
    }
    m_undoStack->push(new Step(*this, label, image, sourceFile));
}

// An undo never clears the flag: the image then differs from what it was a
// moment ago, whatever the file on disk holds.
void ImageDocument::swapImage(CloneImage &other, MarkChanged mark) {
    const ByteRange range = differingBytes(m_image, other);
    std::swap(m_image, other);
    if (mark == MarkChanged::Yes)
        setDataChanged(true);
    if (range.count > 0)
        emit imageChanged(range.first, range.count);
}

// The file dialogs then offer the file the image in hand came from.
void ImageDocument::swapSourceFile(QString &other) {
    std::swap(m_sourceFile, other);
    if (!m_sourceFile.isEmpty())
        m_rememberedFilePath = m_sourceFile;
    emit descriptionChanged();
}

void ImageDocument::setDataChanged(bool changed) {
    if (m_dataChanged == changed)
        return;
    m_dataChanged = changed;
    emit descriptionChanged();
}

void ImageDocument::setImagePresent(bool present) {
    if (m_imagePresent == present)
        return;
    m_imagePresent = present;
    emit descriptionChanged();
}

void ImageDocument::setSourceFile(const QString &path) {
    m_sourceFile = path;
    emit descriptionChanged();
}
