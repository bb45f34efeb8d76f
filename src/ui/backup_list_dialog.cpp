/*
 * Lists backup copies and hands back the path of one file. The constructor fills the rows, keeps
 * each full path as hidden data of its row, and enables Open only while the current row can be
 * opened. The choice ends in openSelected() or openOther(), which set m_chosen before accept(), so
 * the caller reads chosenPath() once the dialog was accepted. Cancel leaves it empty.
 */
#include "ui/backup_list_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BackupListDialog)
};

// The values are the column numbers of the tree, in the order of the header labels. The loop that
// sizes the columns runs from Time to File, so File has to stay last.
enum Column { Time, Purpose, Differences, File };

// The test for empty comes first because at(0) needs a character. "before edit" becomes "Before
// edit".
QString purposeText(const QString &purpose) {
    return purpose.isEmpty() ? QString() : purpose.at(0).toUpper() + purpose.mid(1);
}

QString differencesText(const BackupListing &backup) {
    // An unreadable file is told first, whatever its count holds. Below that, a negative count
    // leaves the cell blank, as there is no number to show.
    if (!backup.readable)
        return Texts::tr("not an image file");
    if (backup.differences < 0)
        return QString();
    if (backup.differences == 0)
        return Texts::tr("same as in hand");
    return backup.differences == 1 ? Texts::tr("1 difference")
                                   : Texts::tr("%1 differences").arg(backup.differences);
}
}  // namespace

BackupListDialog::BackupListDialog(const QString &folder, const QList<BackupListing> &backups,
                                   FileAsker otherFile, QWidget *parent)
    : QDialog(parent), m_list(new QTreeWidget(this)), m_otherFile(std::move(otherFile)) {
    setObjectName(QStringLiteral("frmBackups"));
    setWindowTitle(Texts::tr("Open Backup"));
    auto *where = new QLabel(
        backups.isEmpty()
            ? Texts::tr("No copies are kept in %1 yet.").arg(QDir::toNativeSeparators(folder))
            : Texts::tr("Copies kept in %1, newest first:").arg(QDir::toNativeSeparators(folder)),
        this);
    where->setObjectName(QStringLiteral("lblBackupFolder"));
    where->setWordWrap(true);
    where->setBuddy(m_list);

    m_list->setObjectName(QStringLiteral("lstBackups"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {Texts::tr("Time"), Texts::tr("Purpose"), Texts::tr("Differences"), Texts::tr("File")});
    // Rows keep the order of `backups`. Nothing here sorts them, so the caller has to pass the
    // newest copy first for the label above to hold.
    for (const BackupListing &backup : backups) {
        auto *row = new QTreeWidgetItem(m_list);
        row->setText(Time, QLocale().toString(backup.time, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        row->setText(Purpose, purposeText(backup.purpose));
        row->setText(Differences, differencesText(backup));
        row->setText(File, QFileInfo(backup.path).fileName());
        // The File column shows the bare name, so the full path is kept here. openSelected() reads
        // it back from the same column and role.
        row->setData(Time, Qt::UserRole, backup.path);
        // An unreadable copy stays in view but cannot be chosen: updateOpen, openSelected() and
        // the first selection all test this flag.
        row->setDisabled(!backup.readable);
    }
    for (int column = Time; column <= File; ++column)
        m_list->resizeColumnToContents(column);
    // The newest copy that opens is offered first.
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (!m_list->topLevelItem(row)->isDisabled()) {
            m_list->setCurrentItem(m_list->topLevelItem(row));
            break;
        }
    }
    connect(m_list, &QTreeWidget::itemActivated, this, &BackupListDialog::openSelected);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    QPushButton *other =
        buttons->addButton(Texts::tr("Other &File..."), QDialogButtonBox::ActionRole);
    other->setObjectName(QStringLiteral("cmdOtherFile"));
    QPushButton *open = buttons->button(QDialogButtonBox::Open);
    open->setObjectName(QStringLiteral("cmdOpenBackup"));
    const auto updateOpen = [this, open] {
        const QTreeWidgetItem *item = m_list->currentItem();
        open->setEnabled(item && !item->isDisabled());
    };
    // The first row was selected before the connection below exists, so the button's state is set
    // once by hand.
    updateOpen();
    connect(m_list, &QTreeWidget::currentItemChanged, this, updateOpen);
    connect(buttons, &QDialogButtonBox::accepted, this, &BackupListDialog::openSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(other, &QPushButton::clicked, this, &BackupListDialog::openOther);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    // Wide enough for the columns at their full width and 40 pixels more, but not below what the
    // layout asks for.
    resize(qMax(sizeHint().width(), m_list->header()->length() + 40), 360);
}

void BackupListDialog::openSelected() {
    const QTreeWidgetItem *item = m_list->currentItem();
    // Activating a row comes here without passing the Open button, so its disabled state is not
    // enough to keep out an unreadable row.
    if (!item || item->isDisabled())
        return;
    m_chosen = item->data(Time, Qt::UserRole).toString();
    accept();
}

void BackupListDialog::openOther() {
    // m_otherFile has to hold a callable, as an empty std::function throws when called. An empty
    // path leaves this dialog open with nothing chosen.
    const QString path = m_otherFile();
    if (path.isEmpty())
        return;
    m_chosen = path;
    accept();
}
