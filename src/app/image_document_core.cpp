/*
 * Keeps the clone image behind a work-on-a-copy scheme. edit() lets the caller change a copy and
 * hands it to the virtual keepEdit(), which here goes straight to swapImage(). That exchanges the
 * two images and sets the changed flag before it emits, so a listener already sees the new state.
 */
#include "app/image_document_core.h"

#include <utility>

namespace {
struct ByteRange {
    int first = 0;
    int count = 0;
};

// The smallest single span that covers the differences: with bytes 3 and 10 changed it is first 3,
// count 8, equal bytes between them included. Equal images give count 0.
ByteRange differingBytes(const CloneImage &a, const CloneImage &b) {
    int first = 0;
    while (first < CloneImage::kSize && a.byte(first) == b.byte(first))
        ++first;
    // With equal images `first` is already past `last`, so the second loop does not run.
    int last = CloneImage::kSize - 1;
    while (last > first && a.byte(last) == b.byte(last))
        --last;
    return first == CloneImage::kSize ? ByteRange{} : ByteRange{first, last - first + 1};
}
}  // namespace

ImageDocumentCore::ImageDocumentCore(QObject *parent) : QObject(parent) {}

ImageDocumentCore::~ImageDocumentCore() = default;

void ImageDocumentCore::edit(const QString &label, const std::function<void(CloneImage &)> &change,
                             MarkChanged mark) {
    CloneImage changed = m_image;
    change(changed);
    if (changed == m_image) {
        if (mark == MarkChanged::Yes)
            setDataChanged(true);
        return;
    }
    keepEdit(label, changed, mark);
}

void ImageDocumentCore::keepEdit(const QString &, CloneImage &changed, MarkChanged mark) {
    swapImage(changed, mark);
}

// Leaves the flags and the source file as they were; the caller sets those.
void ImageDocumentCore::replace(const CloneImage &image) {
    forgetEdits();
    m_image = image;
    emit imageChanged(0, CloneImage::kSize);
}

// An undo never clears the flag: the image then differs from what it was a
// moment ago, whatever the file on disk holds.
void ImageDocumentCore::swapImage(CloneImage &other, MarkChanged mark) {
    const ByteRange range = differingBytes(m_image, other);
    std::swap(m_image, other);
    if (mark == MarkChanged::Yes)
        setDataChanged(true);
    if (range.count > 0)
        emit imageChanged(range.first, range.count);
}

// The file dialogs then offer the file the image in hand came from.
void ImageDocumentCore::swapSourceFile(QString &other) {
    std::swap(m_sourceFile, other);
    if (!m_sourceFile.isEmpty())
        m_rememberedFilePath = m_sourceFile;
    emit descriptionChanged();
}

void ImageDocumentCore::setDataChanged(bool changed) {
    if (m_dataChanged == changed)
        return;
    m_dataChanged = changed;
    emit descriptionChanged();
}

void ImageDocumentCore::setImagePresent(bool present) {
    if (m_imagePresent == present)
        return;
    m_imagePresent = present;
    emit descriptionChanged();
}

void ImageDocumentCore::setSourceFile(const QString &path) {
    m_sourceFile = path;
    emit descriptionChanged();
}
