#pragma once

#include "app/backup_listing.h"

#include <QDialog>

#include <functional>

class QTreeWidget;

// `frmBackups` "Open Backup": the copies of the backup folder, newest
// first, with their full times, purposes and differences from the image in
// hand. Open (or Enter, or a double-click) takes the selected one; "Other
// File..." asks for any file of the folder instead.
class BackupListDialog : public QDialog {
    Q_OBJECT
public:
    using FileAsker = std::function<QString()>;

    BackupListDialog(const QString &folder, const QList<BackupListing> &backups,
                     FileAsker otherFile, QWidget *parent = nullptr);

    // The chosen file once the dialog was accepted.
    QString chosenPath() const { return m_chosen; }
    QTreeWidget *list() const { return m_list; }

private:
    void openSelected();
    void openOther();

    QTreeWidget *m_list;
    FileAsker m_otherFile;
    QString m_chosen;
};
