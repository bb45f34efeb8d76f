#pragma once

#include "link/transfer_gauge.h"

#include <QDialog>

#include <optional>

class CommLink;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The download dialog `frmGaugeD` and the upload dialog `frmGaugeU`: the
// radio-side steps, a status line, a progress bar, Cancel (and OK for the
// upload). They hold no transfer logic: the buttons and the close box only
// set the link's transfer flags, and the transfer drives the rest.
class GaugeDialog : public QDialog, public TransferGauge {
    Q_OBJECT
public:
    enum class Direction { Download, Upload };

    GaugeDialog(Direction direction, CommLink &link, QWidget *parent = nullptr);

    void SetBarStatus(int max, int min) override;
    void SetBarValue(int value) override;
    void SetGaugeTitle(const QString &title) override;
    void SetGaugeMessage(int msgNo, const QString &message) override;
    void showGauge() override;
    void closeGauge() override;

    // Escape and the close box act as Cancel; the transfer closes the dialog.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *addLabel(QWidget *holder, int index, const QString &text);
    QPushButton *addButton(const QString &caption, const char *name);
    void placeControls();
    void showBarValue();

    CommLink &m_link;
    QProgressBar *m_bar;
    QGroupBox *m_frame = nullptr;
    QTimer *m_barRefresh;
    QList<QLabel *> m_labels;       // lblMessage by index; index 0 unused
    std::optional<int> m_barValue;  // set, not yet shown
    bool m_closedByTransfer = false;
};
