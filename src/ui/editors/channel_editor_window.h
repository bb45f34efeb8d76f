#pragma once

#include "ui/editors/editor_window.h"

#include <array>

class QComboBox;
class QHBoxLayout;
class QGroupBox;
class QRadioButton;

// `frmVCh` / `frmUCh`: one channel of the band at a time, regular or PMS.
// The channel list box `cmbChNo` stores the channel shown (an edit that
// leaves the data-changed flag alone) and loads the one picked.
class ChannelEditorWindow : public EditorWindow {
    Q_OBJECT
public:
    ChannelEditorWindow(AppState &state, Dialogs &dialogs, Band band, int channel);

signals:
    // The user stepped to `channel` in the channel list box.
    void channelPicked(Band band, int channel);

private:
    void buildStatusFrame();
    QHBoxLayout *statusAndChannel();
    void pickChannel(int index);
    void showOwnControls();

    QGroupBox *m_statusFrame;
    std::array<QRadioButton *, 3> m_statusButtons{};
    QComboBox *m_channels;
    int m_shownStatus = -1;  // the engine's revision of the status buttons last shown
};
