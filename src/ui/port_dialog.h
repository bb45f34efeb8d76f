#pragma once

#include "app/dialogs.h"

#include <QDialog>
#include <QSet>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

// `frmPorts`, Radio > Other Port...: the serial ports the system reports,
// each with its USB adapter (maker, product, USB id, serial number) and,
// for the chips owners commonly trip on, a line of advice; a device typed
// by name; and "Find my cable", which asks to unplug the cable, then to
// plug it in, and picks the port that appeared.
class PortDialog : public QDialog {
    Q_OBJECT
public:
    explicit PortDialog(const Dialogs::PortRequest &request, QWidget *parent = nullptr);

    QString device() const;

private:
    enum class Finding { No, Unplugging, Plugging };

    void refresh(const QString &select = QString());
    const SerialPortDetails *currentPort() const;
    void showAdvice();
    void choose();
    void findCable();
    void lookForNewPort();
    void endFinding(const QString &text);

    std::function<QList<SerialPortDetails>()> m_listPorts;
    QList<SerialPortDetails> m_ports;
    QTreeWidget *m_list;
    QLabel *m_advice;
    QLineEdit *m_device;
    QLabel *m_findStatus;
    QPushButton *m_find;
    QTimer *m_findTimer;
    Finding m_finding = Finding::No;
    QSet<QString> m_unplugged;  // the ports there while the cable was out
    int m_looks = 0;
};
