#include "ui/dialogs/dtmf_dialog.h"

#include "app/app_state.h"
#include "ui/access_key.h"
#include "ui/fields/control_views.h"
#include "ui/fields/field_line_edit.h"
#include "ui/twips.h"

#include <QLabel>

namespace {
constexpr int kMargin = 120;
constexpr int kRows = 8;
constexpr int kRowHeight = 375;
constexpr int kControlHeight = 330;
constexpr int kLabelWidth = 660;
// Sixteen digits in the dialog's font, and the box's frame.
constexpr int kBoxWidth = 1980;
constexpr int kColumnWidth = kLabelWidth + kBoxWidth + 240;
constexpr int kButtonsTop = kMargin + kRows * kRowHeight + 165;
constexpr QSize kClient(kMargin + 2 * kColumnWidth - 240 + kMargin, kButtonsTop + 375 + kMargin);
}  // namespace

DtmfDialog::DtmfDialog(AppState &state, Dialogs &dialogs)
    : CoreDialog(state, dialogs, ChildWindow::Dtmf) {
    setObjectName(QStringLiteral("frmDTMF"));
    setWindowTitle(QStringLiteral("DTMF"));
    for (int memory = 0; memory < kDtmfMemories; ++memory)
        addMemory(memory);
    layOut("cmdOk", "cmdCancel", kClient, kButtonsTop);
    showLoaded();
}

void DtmfDialog::addMemory(int memory) {
    const int left = kMargin + memory / kRows * kColumnWidth;
    const int top = kMargin + memory % kRows * kRowHeight;
    // "CH-01" to "CH-10" take their last digit as access key; the labels
    // have no letter or digit left for the others.
    const QString caption = DtmfLabel(memory);
    auto *label =
        new QLabel(memory < 10 ? WithAccessKey(caption, caption.back()) : caption, client());
    label->setObjectName(QLatin1String(kDtmfLabelName));
    label->setProperty("index", memory);
    PlaceInTwips(label, left, top, kLabelWidth, kControlHeight);

    auto *box = new FieldLineEdit(kDtmfBoxName, client());
    box->setProperty("index", memory);
    PlaceInTwips(box, left + kLabelWidth, top, kBoxWidth, kControlHeight);
    label->setBuddy(box);
    m_boxes[memory] = box;
    BindTextBox(
        box,
        {[this, memory] { return m_core.focusIn(memory); },
         [this, memory](QChar key) { return m_core.typeKey(memory, key); },
         [this, memory](int start, int length) { return m_core.selectText(memory, start, length); },
         [this, memory](const QString &text) { return m_core.editText(memory, text); },
         [this] { return m_core.focusOut(); }},
        [this](const Outcome &outcome) { settle(outcome); }, [this, memory] { showBox(memory); });
}

void DtmfDialog::showChanges(int shown) {
    for (int memory = 0; memory < kDtmfMemories; ++memory) {
        if (m_core.box(memory).revision > shown)
            showBox(memory);
    }
}

void DtmfDialog::showBox(int memory) {
    ShowTextBox(*m_boxes[memory], m_core.box(memory), palette());
}
