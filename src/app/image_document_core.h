#pragma once

#include "image/clone_image.h"

#include <QObject>
#include <QString>

#include <functional>

// The clone image and what the application knows about it: whether it holds
// usable data, whether it came from a file and was edited since, and where
// it was last read from or written to. It is the only way to change the
// image: every change is one edit with a label, announced once with the
// range of bytes it changed. Here an edit goes straight into the image, as
// qx2480-cli needs it; ImageDocument keeps each one as an undo step.
class ImageDocumentCore : public QObject {
    Q_OBJECT
public:
    // Whether an edit counts as the user's change to the data (OK of an
    // editor does; a channel editor's store on switching channels does not).
    enum class MarkChanged { No, Yes };

    explicit ImageDocumentCore(QObject *parent = nullptr);
    ~ImageDocumentCore() override;

    const CloneImage &image() const { return m_image; }

    // One change of the image. An edit that changes no byte leaves no undo
    // step, but still marks the data changed when asked to.
    void edit(const QString &label, const std::function<void(CloneImage &)> &change,
              MarkChanged mark);
    // A whole new image; its history starts afresh.
    void replace(const CloneImage &image);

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

protected:
    // Takes `changed`, which differs from image(), as the edit `label`.
    virtual void keepEdit(const QString &label, CloneImage &changed, MarkChanged mark);
    // A whole new image came: the edits before it can no longer be taken back.
    virtual void forgetEdits() {}

    // Exchanges the image with `other` and announces the bytes that differ.
    void swapImage(CloneImage &other, MarkChanged mark);
    void swapSourceFile(QString &other);

private:
    CloneImage m_image;
    bool m_imagePresent = false;
    bool m_fileLoaded = false;
    bool m_dataChanged = false;
    QString m_rememberedFilePath;
    QString m_sourceFile;
};
