#pragma once

#include "app/child_windows.h"
#include "edit/editor_state.h"

#include <QMdiSubWindow>

class AppState;
class CloneImage;
class Dialogs;
class QPushButton;

// What the common settings, DTMF and memory divide dialogs have in common: a
// fixed-size child window without minimise and maximise buttons that holds
// its dialog-open flag and command lock while it lives, a dialog core that
// is the working copy of what it edits, and OK and Cancel. The image changes
// only through the store that OK makes one edit of the document.
class DialogWindow : public QMdiSubWindow {
    Q_OBJECT
protected:
    DialogWindow(AppState &state, Dialogs &dialogs, ChildWindow window);

    QWidget *client() const { return m_client; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Names OK and Cancel as the dialog does and places them side by side at
    // the bottom right of the client area, then fixes the client's size. All
    // in twips.
    void layOut(const char *okName, const char *cancelName, const QSize &client, int buttonsTop);

    // The beep when the core asks for one, then every control the event
    // changed is shown anew.
    void settle(const Outcome &outcome);
    // Shows every control as the core was loaded.
    void showLoaded();

    // The core's side, which each dialog forwards to its own core.
    virtual int revision() const = 0;
    // Draws every control whose revision is newer than `shown`.
    virtual void showChanges(int shown) = 0;
    // Ends the entry in progress, as leaving the focused box would.
    virtual Outcome focusOut() = 0;
    virtual QString storeLabel() const = 0;
    virtual void store(CloneImage &image) const = 0;
    // Asked by OK before it stores; false keeps the dialog open unstored.
    virtual bool confirmStore(const CloneImage &) { return true; }
    Dialogs &dialogs() const { return m_dialogs; }

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void orderTabStops();
    void ok();
    void cancel();

    AppState &m_state;
    Dialogs &m_dialogs;
    WindowRegistration m_registration;
    QWidget *m_client;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    int m_shown = -1;  // the core's revision last shown
};
