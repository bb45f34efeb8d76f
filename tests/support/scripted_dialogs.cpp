#include "scripted_dialogs.h"

int ScriptedDialogs::message(const QString &title, const QString &text, Buttons buttons,
                             Icon icon) {
    shown.append({title, text, buttons, icon});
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

QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Shown &box : shown)
        result.append(box.text);
    return result;
}
