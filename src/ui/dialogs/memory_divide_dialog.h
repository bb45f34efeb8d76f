#pragma once

#include "edit/memory_divide_core.h"
#include "ui/dialogs/dialog_window.h"

#include <array>

class FieldLineEdit;
class QSlider;

// `frmMemoryDevide` "Memory Divide": the slider of the VHF count over the
// boxes of the VHF and UHF counts. Opened only on an image whose divide
// words hold a valid split.
class MemoryDivideDialog : public DialogWindow {
    Q_OBJECT
public:
    MemoryDivideDialog(AppState &state, Dialogs &dialogs);

    const MemoryDivideCore &core() const { return m_core; }

protected:
    int revision() const override { return m_core.revision(); }
    void showChanges(int shown) override;
    Outcome focusOut() override { return m_core.focusOut(); }
    QString storeLabel() const override { return m_core.storeLabel(); }
    void store(CloneImage &image) const override { m_core.store(image); }
    // Channels that hold data are lost only after the user said so.
    bool confirmStore(const CloneImage &image) override;

private:
    void addLabel(const char *name, int index, const char *text, int left, int top, int width,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void bindVhfBox();
    void showSlider();
    void showBox(int index);

    MemoryDivideCore m_core;
    QSlider *m_slider;
    std::array<FieldLineEdit *, 2> m_boxes{};
};
