#pragma once

#include "edit/dtmf_core.h"
#include "ui/dialogs/dialog_window.h"

#include <array>

class FieldLineEdit;

// `frmDTMF` "DTMF": the sixteen DTMF memories in two columns, "CH-01" to
// "CH-08" on the left and "CH-09" to "CH-16" on the right.
class DtmfDialog : public DialogWindow {
    Q_OBJECT
public:
    DtmfDialog(AppState &state, Dialogs &dialogs);

    const DtmfCore &core() const { return m_core; }

protected:
    int revision() const override { return m_core.revision(); }
    void showChanges(int shown) override;
    Outcome focusOut() override { return m_core.focusOut(); }
    QString storeLabel() const override { return m_core.storeLabel(); }
    void store(CloneImage &image) const override { m_core.store(image); }

private:
    void addMemory(int memory);
    void showBox(int memory);

    DtmfCore m_core;
    std::array<FieldLineEdit *, kDtmfMemories> m_boxes{};
};
