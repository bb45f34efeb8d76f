#pragma once

#include "edit/memory_divide_core.h"
#include "ui/dialogs/dialog_window.h"

#include <array>

class FieldLineEdit;
class QLabel;
class QSlider;

// `frmMemoryDevide` "Memory Divide": the slider of the VHF count over the
// boxes of the VHF and UHF counts. Opened only on an image whose divide
// words hold a valid split.
class MemoryDivideDialog : public CoreDialog<MemoryDivideCore> {
    Q_OBJECT
public:
    MemoryDivideDialog(AppState &state, Dialogs &dialogs);

protected:
    void showChanges(int shown) override;
    // Channels that hold data are lost only after the user said so.
    bool confirmStore(const CloneImage &image) override;

private:
    // A label that takes the focus to `buddy`.
    QLabel *addLabel(const char *name, int index, const char *text, QWidget *buddy,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void bindVhfBox();
    void showSlider();
    void showBox(int index);

    QSlider *m_slider;
    std::array<FieldLineEdit *, 2> m_boxes{};
};
