#pragma once

#include "edit/dtmf_core.h"
#include "ui/dialogs/dialog_window.h"

#include <array>

class FieldLineEdit;

// `frmDTMF` "DTMF": the sixteen DTMF memories in two columns, "CH-01" to
// "CH-08" on the left and "CH-09" to "CH-16" on the right.
class DtmfDialog : public CoreDialog<DtmfCore> {
    Q_OBJECT
public:
    DtmfDialog(AppState &state, Dialogs &dialogs);

protected:
    void showChanges(int shown) override;

private:
    void addMemory(TwipsGrid &grid, int memory);
    void showBox(int memory);

    std::array<FieldLineEdit *, kDtmfMemories> m_boxes{};
};
