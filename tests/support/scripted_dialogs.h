#pragma once

#include "app/dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Answers every dialog from queues filled by the test and records what the
// user would have seen. With no answer queued, a box with only OK is
// answered OK, any other box Cancel, and a file dialog is cancelled.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString title;
        QString text;
        Buttons buttons;
        Icon icon;
        QString informative;
    };

    QQueue<int> answers;
    QQueue<QString> fileNames;
    QQueue<QString> typedTexts;  // answers of text prompts; none queued cancels
    QList<Shown> shown;
    QList<FileRequest> fileRequests;
    QStringList textPrompts;  // the label of every text prompt shown
    QQueue<int> choices;      // answers of choices; none queued cancels
    QStringList choicePrompts;
    QQueue<QString> backupChoices;  // answers of backup lists; none queued cancels
    struct BackupList {
        QString folder;
        QList<BackupListing> backups;
    };
    QList<BackupList> backupLists;
    // Every question asked with ask(); answered from `askAnswers`, and with
    // none queued the box is closed (-1).
    struct Question {
        QString title;
        QString text;
        QStringList lines;
        QStringList buttons;
    };
    QList<Question> questions;
    QQueue<int> askAnswers;
    struct Report {
        QString title;
        QString summary;
        QStringList lines;
    };
    QList<Report> reports;
    // Every print preview asked for, painted at once as a PDF on A4.
    struct Preview {
        QString title;
        QByteArray pdf;
    };
    QList<Preview> previews;
    int beeps = 0;

    int message(const QString &title, const QString &text, Buttons buttons, Icon icon,
                const QString &informative = QString()) override;
    QString openFileName(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    QString textInput(const QString &title, const QString &label, const QString &preset) override;
    int choose(const QString &title, const QString &label, const QStringList &items,
               int preset) override;
    QString chooseBackup(const QString &folder, const QList<BackupListing> &backups) override {
        backupLists.append({folder, backups});
        return backupChoices.isEmpty() ? QString() : backupChoices.dequeue();
    }
    int ask(const QString &title, const QString &text, const QStringList &lines,
            const QStringList &buttons) override {
        questions.append({title, text, lines, buttons});
        return askAnswers.isEmpty() ? -1 : askAnswers.dequeue();
    }
    void report(const QString &title, const QString &summary, const QStringList &lines) override {
        reports.append({title, summary, lines});
    }
    void printPreview(const QString &title, const PagePainter &paint) override;
    void beep() override { ++beeps; }

    QStringList texts() const;
};
