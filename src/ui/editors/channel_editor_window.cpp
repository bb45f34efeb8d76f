/*
 * Shows one channel of a band for editing and lets the user step to another from a list above the
 * fields. The engine holds the channel's state and this window mirrors it: a status click or a
 * pick goes to the engine, the outcome goes through the field group's settle(), and its settled
 * signal leads back to showOwnControls(). The constructor connects that signal before it loads the
 * channel, so the first showLoaded() also fills the list and sets the status buttons.
 */
#include "ui/editors/channel_editor_window.h"

#include "app/app_state.h"
#include "ui/access_key.h"
#include "ui/fields/field_group.h"
#include "ui/translated_text.h"
#include "ui/twips.h"
#include "ui/twips_grid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// In twips, as are the rectangles below. The bands differ only in the right margin: 6300 - 120 -
// 6015 leaves 165 for VHF, and 6240 leaves 105 for UHF.
constexpr int kHeight = 4785;
constexpr int kVhfWidth = 6300;
constexpr int kUhfWidth = 6240;
// The status frame and the channel list above the fields.
constexpr int kFieldsLeft = 120;
constexpr int kFieldsWidth = 6015;
constexpr QRect kStatus(240, 0, 3975, 615);
constexpr QRect kChannel(4680, 240, 1335, 330);

// With the access keys, unique beside the fields' own.
const char *const kStatusTexts[] = {QT_TRANSLATE_NOOP("ChannelEditorWindow", "&Used"),
                                    QT_TRANSLATE_NOOP("ChannelEditorWindow", "Mas&ked"),
                                    QT_TRANSLATE_NOOP("ChannelEditorWindow", "&Open")};
}  // namespace

ChannelEditorWindow::ChannelEditorWindow(AppState &state, Dialogs &dialogs, Band band, int channel)
    : EditorWindow(state, dialogs,
                   band == Band::Vhf ? ChildWindow::VhfChannel : ChildWindow::UhfChannel,
                   EditorKind::Channel, band),
      m_statusFrame(new QGroupBox(client())),
      m_channels(new QComboBox(client())) {
    setObjectName(band == Band::Vhf ? QStringLiteral("frmVCh") : QStringLiteral("frmUCh"));
    fields()->setObjectName(QLatin1String(kFieldFrameName));
    // The second row's 3975 is the height FieldGroup::sizeInTwips() gives with the tag frame, 3060
    // + 915, so the two must change together.
    TwipsGrid grid(client(), QSize(band == Band::Vhf ? kVhfWidth : kUhfWidth, kHeight),
                   {{kFieldsLeft, kFieldsWidth}}, {{0, kStatus.height()}, {720, 3975}});
    buildStatusFrame();
    m_channels->setObjectName(QStringLiteral("cmbChNo"));
    grid.add(statusAndChannel(), 0, 0, 1, 1, Qt::Alignment());
    NameForScreenReaders(m_channels, tr("Channel"));
    connect(m_channels, &QComboBox::activated, this, &ChannelEditorWindow::pickChannel);
    connect(fields(), &FieldGroup::settled, this, &ChannelEditorWindow::showOwnControls);
    // Tab goes from the status and the channel through the fields, as the
    // window reads; the fields were built before the first two.
    QList<QWidget *> first(m_statusButtons.begin(), m_statusButtons.end());
    orderTabStops(first << m_channels);
    addFieldsWithButtons(grid, 1, 0, 1);
    engine().loadChannel(channel);
    showLoaded();
}

void ChannelEditorWindow::buildStatusFrame() {
    m_statusFrame->setObjectName(QStringLiteral("fraUsed"));
    SetTranslatedText(m_statusFrame, "ChannelEditorWindow",
                      QT_TRANSLATE_NOOP("ChannelEditorWindow", "Channel Status"));
    // The window keeps its size while the engine hides the frame.
    QSizePolicy policy = m_statusFrame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_statusFrame->setSizePolicy(policy);
    TwipsGrid grid(m_statusFrame, {3975, 615}, {{240, 1200}, {1500, 1200}, {2760, 1200}},
                   {{255, 330}});
    // A button's position is also its status code, so kStatusTexts has to keep the order of
    // ChannelStatusCode.
    for (int status = 0; status < int(m_statusButtons.size()); ++status) {
        auto *button = new QRadioButton(m_statusFrame);
        button->setObjectName(QLatin1String(kStatusButtonsName));
        SetTranslatedText(button, "ChannelEditorWindow", kStatusTexts[status]);
        button->setProperty("index", status);
        grid.add(button, 0, status);
        connect(button, &QRadioButton::clicked, this, [this, status] {
            fields()->settle(engine().clickStatus(ChannelStatusCode(status)));
            // Qt has already checked the clicked button by itself. Forgetting the shown revision
            // forces a redraw, so the buttons return to the engine's choice even when the click
            // left its revision as it was.
            m_shownStatus = -1;
            showOwnControls();
        });
        m_statusButtons[status] = button;
    }
}

// The status frame on the left, the channel list on the right, as drawn
// over the fields.
QHBoxLayout *ChannelEditorWindow::statusAndChannel() {
    const auto pixels = [this](int twips) { return TwipsToPixels(twips, logicalDpiX()); };
    m_statusFrame->setMinimumSize(TwipsToPixels(kStatus.size(), this));
    m_channels->setMinimumSize(TwipsToPixels(kChannel.size(), this));
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // QRect::right() is left + width - 1, hence the extra 1 here and in the spacing below. The row
    // adds up to the fields' width: 120 + 3975 + 465 + 1335 + 120 = 6015.
    row->setContentsMargins(pixels(kStatus.left() - kFieldsLeft), 0,
                            pixels(kFieldsLeft + kFieldsWidth - kChannel.right() - 1), 0);
    row->addWidget(m_statusFrame);
    row->addSpacing(pixels(kChannel.left() - kStatus.right() - 1));
    row->addStretch();
    auto *channel = new QVBoxLayout;
    channel->setSpacing(0);
    channel->addSpacing(TwipsToPixels(kChannel.top(), logicalDpiY()));
    channel->addWidget(m_channels);
    channel->addStretch();
    row->addLayout(channel);
    return row;
}

// The entry in progress ends inside pickChannel(), before the store.
void ChannelEditorWindow::pickChannel(int index) {
    // Read first, because picking ends the entry and the engine then no longer tells which box had
    // it; settle() needs the box to name its accepted range.
    const std::optional<TextBox> entry = engine().focus();
    const Outcome outcome = engine().pickChannel(index, [this] {
        state().document().edit(
            engine().storeLabel(), [this](CloneImage &image) { engine().store(image); },
            ImageDocument::MarkChanged::No);
    });
    fields()->settle(outcome, entry);
    showOwnControls();
    emit channelPicked(engine().band(), engine().channel());
}

void ChannelEditorWindow::showOwnControls() {
    const QStringList entries = engine().channelEntries();
    {
        // The entries are replaced only when a text differs, so an unchanged list is not rebuilt
        // after each event. The index is set every time, which takes the box back to the engine's
        // channel if a pick did not go through; channel 1 is index 0.
        const QSignalBlocker blocker(m_channels);
        QStringList shown;
        for (int i = 0; i < m_channels->count(); ++i)
            shown << m_channels->itemText(i);
        if (shown != entries) {
            m_channels->clear();
            m_channels->addItems(entries);
        }
        m_channels->setCurrentIndex(engine().channel() - 1);
    }
    const StatusButtonsState &status = engine().statusButtons();
    if (status.revision <= m_shownStatus)
        return;
    for (int i = 0; i < int(m_statusButtons.size()); ++i) {
        const QSignalBlocker blocker(m_statusButtons[i]);
        m_statusButtons[i]->setEnabled(status.buttonEnabled[i]);
        m_statusButtons[i]->setChecked(status.selected == i);
    }
    m_statusFrame->setEnabled(status.enabled);
    m_statusFrame->setVisible(status.visible);
    // This is the engine's overall revision, not the buttons' own: whatever changed up to now has
    // been shown, and only a later change gets past the test above.
    m_shownStatus = engine().revision();
}
