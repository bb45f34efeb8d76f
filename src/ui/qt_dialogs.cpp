/*
 * Implements the Dialogs interface with Qt's stock boxes and the program's own dialog classes.
 * Each call that opens a dialog builds it on the stack over m_parent, runs it modally and turns
 * the outcome into a plain value, so no dialog outlives its call. Cancelling comes back as an
 * empty text, -1 or Cancel, depending on the method. The helpers at the top translate the
 * interface's enums and file requests into Qt's terms.
 */
#include "ui/qt_dialogs.h"

#include "ui/backup_list_dialog.h"
#include "ui/port_dialog.h"
#include "ui/question_dialog.h"
#include "ui/report_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
        case Dialogs::Icon::Information:
            return QMessageBox::Information;
        case Dialogs::Icon::Exclamation:
            return QMessageBox::Warning;
        case Dialogs::Icon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Dialogs::Buttons buttons) {
    switch (buttons) {
        case Dialogs::Buttons::Ok:
            return QMessageBox::Ok;
        case Dialogs::Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Dialogs::Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A preset path wins over the initial folder.
QString startPath(const Dialogs::FileRequest &request) {
    return request.presetPath.isEmpty() ? request.initialFolder : request.presetPath;
}

// The chosen path, or an empty text when the user cancelled.
QString askForFile(QWidget *parent, const Dialogs::FileRequest &request,
                   QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title, startPath(request), request.filter);
    dialog.setAcceptMode(mode);
    // Opening insists on a file that exists, while saving must accept a name that does not exist
    // yet. The default suffix is added to a name typed without one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
}  // namespace

int QtDialogs::message(const QString &title, const QString &text, Buttons buttons, Icon icon,
                       const QString &informative) {
    QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), m_parent);
    box.setInformativeText(informative);
    // The first button is the default, as the radio owners know it.
    box.setDefaultButton(buttons == Buttons::RetryCancel ? QMessageBox::Retry : QMessageBox::Ok);
    // Closing the box or pressing Escape counts as its Cancel button. A box with the Ok button
    // alone returns Ok even then, because Qt makes a single button the escape button.
    switch (box.exec()) {
        case QMessageBox::Ok:
            return Ok;
        case QMessageBox::Retry:
            return Retry;
        default:
            return Cancel;
    }
}

QString QtDialogs::openFileName(const FileRequest &request) {
    return askForFile(m_parent, request, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(const FileRequest &request) {
    return askForFile(m_parent, request, QFileDialog::AcceptSave);
}

// An empty result can mean either a cancelled box or an emptied field; callers cannot tell the two
// apart.
QString QtDialogs::textInput(const QString &title, const QString &label, const QString &preset) {
    return QInputDialog::getText(m_parent, title, label, QLineEdit::Normal, preset);
}

int QtDialogs::choose(const QString &title, const QString &label, const QStringList &items,
                      int preset) {
    bool ok = false;
    // The list is not editable, so the text returned is one of `items`. It is turned back into an
    // index by its first match, so the items need distinct texts.
    const QString item = QInputDialog::getItem(m_parent, title, label, items, preset, false, &ok);
    return ok ? int(items.indexOf(item)) : -1;
}

QString QtDialogs::choosePort(const PortRequest &request) {
    PortDialog dialog(request, m_parent);
    return dialog.exec() == QDialog::Accepted ? dialog.device() : QString();
}

int QtDialogs::ask(const QString &title, const QString &text, const QStringList &lines,
                   const QStringList &buttons) {
    QuestionDialog dialog(title, text, lines, buttons, m_parent);
    // The result of exec() is not needed: answer() stays -1 unless a button was pressed.
    dialog.exec();
    return dialog.answer();
}

void QtDialogs::report(const QString &title, const QString &summary, const QStringList &lines) {
    ReportDialog dialog(title, summary, lines, m_parent);
    dialog.exec();
}

void QtDialogs::printPreview(const QString &title, const PagePainter &paint) {
    // Declared before the preview, which keeps a pointer to it, so that it is destroyed after the
    // preview.
    QPrinter printer;
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, m_parent);
    preview.setObjectName(QStringLiteral("frmPrintPreview"));
    preview.setWindowTitle(title);
    // The preview asks for the pages again when the user changes the paper or its orientation, so
    // `paint` must draw the whole document on each call. Capturing it by reference works because
    // exec() returns before `paint` goes out of scope.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter *target) { paint(*target); });
    preview.exec();
}

void QtDialogs::beep() {
    QApplication::beep();
}

QString QtDialogs::chooseBackup(const QString &folder, const QList<BackupListing> &backups) {
    // The qualified call runs the base class's chooseBackup. An unqualified one would come back to
    // this override and open a second list over the first.
    BackupListDialog dialog(
        folder, backups, [this, &folder] { return Dialogs::chooseBackup(folder, {}); }, m_parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenPath() : QString();
}
