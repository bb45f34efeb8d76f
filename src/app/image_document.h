#pragma once

#include "app/image_document_core.h"

class QUndoStack;

// The image document of the windows: every edit is kept on the undo stack,
// and a new image can come as one undo step too.
class ImageDocument : public ImageDocumentCore {
public:
    explicit ImageDocument(QObject *parent = nullptr);
    ~ImageDocument() override;

    // A whole new image from `sourceFile` (empty: the radio) in place of the
    // image in hand: one undo step `label` that brings back the earlier image
    // and where it came from, with the history before it kept. Without an
    // image in hand there is nothing to bring back: as replace().
    void replaceUndoably(const QString &label, const CloneImage &image, const QString &sourceFile);

    QUndoStack *undoStack() const { return m_undoStack; }

protected:
    void keepEdit(const QString &label, CloneImage &changed, MarkChanged mark) override;
    void forgetEdits() override;

private:
    class Step;

    QUndoStack *m_undoStack;
};
