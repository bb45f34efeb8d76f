/*
 * Declares the Qt side of the Dialogs interface, so that code written against Dialogs can ask the
 * user things without knowing about widgets. The one piece of state is the window that the dialogs
 * open over.
 */
#pragma once

#include "app/dialogs.h"

class QWidget;

// Shows real message boxes and file dialogs over `parent`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    // Takes effect from the next dialog on, as the parent is read when a dialog is built.
    void setParent(QWidget *parent) { m_parent = parent; }

    int message(const QString &title, const QString &text, Buttons buttons, Icon icon,
                const QString &informative) override;
    QString openFileName(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    QString textInput(const QString &title, const QString &label, const QString &preset) override;
    int choose(const QString &title, const QString &label, const QStringList &items,
               int preset) override;
    QString chooseBackup(const QString &folder, const QList<BackupListing> &backups) override;
    QString choosePort(const PortRequest &request) override;
    int ask(const QString &title, const QString &text, const QStringList &lines,
            const QStringList &buttons) override;
    void report(const QString &title, const QString &summary, const QStringList &lines) override;
    void printPreview(const QString &title, const PagePainter &paint) override;
    void beep() override;

private:
    // Not owned, and may be null, which gives dialogs without a parent window. It must be replaced
    // through setParent before the window goes away.
    QWidget *m_parent;
};
