#include "app/image_document.h"

#include <QUndoStack>

namespace {
// Each step keeps one whole image (8 KiB), so a long history stays small.
constexpr int kUndoSteps = 200;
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

ImageDocument::ImageDocument(QObject *parent)
    : ImageDocumentCore(parent), m_undoStack(new QUndoStack(this)) {
    m_undoStack->setUndoLimit(kUndoSteps);
}

ImageDocument::~ImageDocument() = default;

void ImageDocument::keepEdit(const QString &label, CloneImage &changed, MarkChanged mark) {
    m_undoStack->push(new Step(*this, label, changed, mark));
}

void ImageDocument::forgetEdits() {
    m_undoStack->clear();
}

void ImageDocument::replaceUndoably(const QString &label, const CloneImage &image,
                                    const QString &sourceFile) {
    if (!imagePresent()) {
        replace(image);
        setSourceFile(sourceFile);
        return;
    }
    m_undoStack->push(new Step(*this, label, image, sourceFile));
}
