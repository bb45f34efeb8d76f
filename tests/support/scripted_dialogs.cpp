/*
 * Replaces the user in dialogs: each call first records what was asked, then takes the next queued
 * answer or falls back to a default. Answers are used first in, first out, so a test must queue
 * them in the order the dialogs will appear.
 */
#include "scripted_dialogs.h"

#include <QBuffer>
#include <QPdfWriter>

int ScriptedDialogs::message(const QString &title, const QString &text, Buttons buttons, Icon icon,
                             const QString &informative) {
    shown.append({title, text, buttons, icon, informative});
    // A queued answer is returned as it is, without checking that the box offers that button.
    if (!answers.isEmpty())
        return answers.dequeue();
    return buttons == Buttons::Ok ? Ok : Cancel;
}

QString ScriptedDialogs::openFileName(const FileRequest &request) {
    fileRequests.append(request);
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedDialogs::saveFileName(const FileRequest &request) {
    fileRequests.append(request);
    // Open and save dialogs draw on the same queue and record into the same list.
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedDialogs::textInput(const QString &, const QString &label, const QString &) {
    textPrompts.append(label);
    return typedTexts.isEmpty() ? QString() : typedTexts.dequeue();
}

int ScriptedDialogs::choose(const QString &, const QString &label, const QStringList &, int) {
    choicePrompts.append(label);
    return choices.isEmpty() ? -1 : choices.dequeue();
}

void ScriptedDialogs::printPreview(const QString &title, const PagePainter &paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer completes the PDF when it is destroyed, so its scope must end before the
        // buffer is read.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        paint(writer);
    }
    previews.append({title, buffer.data()});
}

QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Shown &box : shown)
        result.append(box.text);
    return result;
}
