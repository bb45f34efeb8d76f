#pragma once

#include "image/clone_image.h"

#include <QObject>
#include <QString>

#include <functional>

class QUndoStack;

// The clone image and what the application knows about it: whether it holds
// usable data, whether it came from a file and was edited since, and where
// it was last read from or written to. It is the only way to change the
// image: every change is one edit with a label, kept on the undo stack, and
// announced once with the range of bytes it changed.
class ImageDocument : public QObject {
    Q_OBJECT
public:
    // Whether an edit counts as the user's change to the data (OK of an
    // editor does; a channel editor's store on switching channels does not).
    enum class MarkChanged { No, Yes };

    explicit ImageDocument(QObject *parent = nullptr);
    ~ImageDocument() override;

    const CloneImage &image() const { return m_image; }

    // One undoable change of the image. An edit that changes no byte leaves
    // no undo step, but still marks the data changed when asked to.
    void edit(const QString &label, const std::function<void(CloneImage &)> &change,
              MarkChanged mark);
    // A whole new image; its history starts afresh.
    void replace(const CloneImage &image);
    // A whole new image from `sourceFile` (empty: the radio) in place of the
    // image in hand: one undo step `label` that brings back the earlier image
    // and where it came from, with the history before it kept. Without an
    // image in hand there is nothing to bring back: as replace().
    void replaceUndoably(const QString &label, const CloneImage &image, const QString &sourceFile);

    QUndoStack *undoStack() const { return m_undoStack; }

    bool imagePresent() const { return m_imagePresent; }
    void setImagePresent(bool present);
    bool fileLoaded() const { return m_fileLoaded; }
    void setFileLoaded(bool loaded) { m_fileLoaded = loaded; }
    bool dataChanged() const { return m_dataChanged; }
    void setDataChanged(bool changed);
    QString rememberedFilePath() const { return m_rememberedFilePath; }
    void setRememberedFilePath(const QString &path) { m_rememberedFilePath = path; }

    // Where the image in hand comes from, for the window title: the file it
    // was last read from or saved to, or empty when it came from the radio.
    QString sourceFile() const { return m_sourceFile; }
    void setSourceFile(const QString &path);

signals:
    // Bytes first .. first + count - 1 hold new values.
    void imageChanged(int first, int count);
    // The image-present or data-changed flag, or the source, changed.
    void descriptionChanged();

private:
    class Step;
    friend class Step;
    void swapImage(CloneImage &other, MarkChanged mark);
    void swapSourceFile(QString &other);

    CloneImage m_image;
    QUndoStack *m_undoStack;
    bool m_imagePresent = false;
    bool m_fileLoaded = false;
    bool m_dataChanged = false;
    QString m_rememberedFilePath;
    QString m_sourceFile;
};
