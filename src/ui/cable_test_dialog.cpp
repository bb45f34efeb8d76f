/*
 * Runs the cable test and shows its verdict in a window that stays open afterwards. Start enters
 * run(), which waits in TestCable for the result; m_running marks that time, and reject(),
 * closeEvent() and changeEvent() behave differently while it is set. Cancel can act only if events
 * are delivered during that wait. The verdict is kept as a function rather than as text, so that
 * retranslate() can word it again after a change of language.
 */
#include "ui/cable_test_dialog.h"

#include "app/app_state.h"
#include "app/cable_report.h"
#include "app/missing_port.h"
#include "link/cable_test.h"
#include "link/port_device.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CableTestDialog)
};
}  // namespace

CableTestDialog::CableTestDialog(AppState &state, Dialogs &dialogs, CommLink &link, QWidget *parent)
    : QDialog(parent),
      m_state(state),
      m_dialogs(dialogs),
      m_link(link),
      m_steps(new QLabel(this)),
      m_verdict(new QLabel(this)),
      m_start(new QPushButton(this)),
      m_cancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("frmCableTest"));
    // Closing deletes the dialog, so it has to be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    m_steps->setObjectName(QStringLiteral("lblSteps"));
    m_steps->setWordWrap(true);
    layout->addWidget(m_steps);
    m_verdict->setObjectName(QStringLiteral("lblVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps room for five lines, so verdicts up to that length do not change the label's height.
    m_verdict->setMinimumHeight(m_verdict->fontMetrics().lineSpacing() * 5);
    m_verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_verdict);
    auto *buttons = new QDialogButtonBox(this);
    m_start->setObjectName(QStringLiteral("cmdStart"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    // ActionRole keeps Start from accepting the dialog, which has to stay open to show the
    // verdict.
    buttons->addButton(m_start, QDialogButtonBox::ActionRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(m_start, &QPushButton::clicked, this, &CableTestDialog::run);
    connect(m_cancel, &QPushButton::clicked, this, &CableTestDialog::reject);
    connect(&m_state, &AppState::portChanged, this, &CableTestDialog::showPort);
    m_start->setDefault(true);
    // The labels and buttons were made without text and get it here, for the port chosen now.
    retranslate();
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
}

void CableTestDialog::showPort() {
    m_steps->setText(
        Texts::tr("The clone cable is a single wire: every byte the editor sends comes "
                  "back at once, with the radio on or off.\n"
                  "1. Plug the cable into this computer and into the radio's DATA jack.\n"
                  "2. Click Start: the editor sends 256 bytes on %1 and checks that each "
                  "comes back.")
            .arg(PortDeviceName(m_state.portNumber(), m_state.portName())));
}

void CableTestDialog::retranslate() {
    setWindowTitle(Texts::tr("Test Cable"));
    m_start->setText(Texts::tr("&Start"));
    // The caption follows m_running, so a change of language during a test keeps "Cancel".
    m_cancel->setText(m_running ? Texts::tr("&Cancel") : Texts::tr("&Close"));
    showPort();
    // Before the first test there is no function yet, and calling an empty one would throw.
    m_verdict->setText(m_verdictText ? m_verdictText() : QString());
}

// The function is called again at later language changes, so it must capture by value whatever it
// needs from its caller.
void CableTestDialog::showVerdict(std::function<QString()> text) {
    m_verdictText = std::move(text);
    m_verdict->setText(m_verdictText());
}

void CableTestDialog::run() {
    // Set before the main window is disabled: that disables this dialog too, and changeEvent()
    // enables it again only while m_running is set.
    m_running = true;
    m_start->setEnabled(false);
    m_cancel->setText(Texts::tr("&Cancel"));
    showVerdict([] { return Texts::tr("Testing..."); });
    m_state.setMainWindowEnabled(false);
    // Read once, so that the test and the offer of other ports below speak of the same device.
    const QString device = PortDeviceName(m_state.portNumber(), m_state.portName());
    const CableTestResult result = TestCable(m_link, device);
    m_state.setMainWindowEnabled(true);
    m_running = false;
    m_start->setEnabled(true);
    m_cancel->setText(Texts::tr("&Close"));
    showVerdict([result] { return CableVerdictLines(result).join(QLatin1Char('\n')); });
    // Tested from left to right: the port list is offered only when the port failed to open
    // because it is missing. The new text replaces the verdict only if OfferPortList returns true.
    if (result.verdict == CableTestResult::Verdict::PortError &&
        IsMissingPort(result.openFailure) && OfferPortList(m_state, m_dialogs, device))
        showVerdict([] { return Texts::tr("Click Start to test the cable on the port chosen."); });
}

// Escape and Cancel stop a running test; the test ends within a moment and
// the window stays, with the verdict.
void CableTestDialog::reject() {
    if (m_running)
        m_link.cancel();
    else
        QDialog::reject();
}

void CableTestDialog::closeEvent(QCloseEvent *event) {
    // run() is still using the members, and an accepted close would have the dialog deleted. So
    // the close only asks the test to stop, and the user closes the window again afterwards.
    if (m_running) {
        m_link.cancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The test disables the main window, and with it every window it owns;
// this one must still take Cancel. During a transfer it waits like the rest.
// A verdict given stays, in the new language.
void CableTestDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // WA_ForceDisabled is set on a widget that was disabled directly, so only a disabling passed
    // down from the main window is undone. Enabling sends this event once more, but then
    // isEnabled() is true and the condition fails.
    if (event->type() == QEvent::EnabledChange && m_running && !isEnabled() &&
        !testAttribute(Qt::WA_ForceDisabled))
        setEnabled(true);
}
