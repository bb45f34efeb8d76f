#pragma once

#include "app/app_state.h"
#include "edit/editor_state.h"
#include "ui/form_window.h"

class TwipsGrid;

// What the common settings, DTMF and memory divide dialogs have in common: a
// form whose core is a dialog core, with OK and Cancel side by side at the
// bottom right.
class DialogWindow : public FormWindow {
    Q_OBJECT
protected:
    DialogWindow(AppState &state, Dialogs &dialogs, ChildWindow window);

    // Names OK and Cancel as the dialog does and places them side by side at
    // the right of `grid`'s `row`, over `columnSpan` columns from the first,
    // `right` twips short of its end; then fixes the window's size.
    void layOut(const char *okName, const char *cancelName, TwipsGrid &grid, int row,
                int columnSpan, int right);

    // The beep when the core asks for one, then every control the event
    // changed is shown anew.
    void settle(const Outcome &outcome);
    // Shows every control as the core was loaded.
    void showLoaded();

    // The core's side, which CoreDialog forwards.
    virtual int revision() const = 0;
    // Draws every control whose revision is newer than `shown`.
    virtual void showChanges(int shown) = 0;
    // Ends the entry in progress, as leaving the focused box would.
    virtual Outcome focusOut() = 0;

    void finishEntry() override { settle(focusOut()); }
    void changeEvent(QEvent *event) override;

private:
    int m_shown = -1;  // the core's revision last shown
};

// A dialog over its core `Core`, loaded from the image as the dialog opens:
// the dialog only draws the core's controls (showChanges) and binds its
// widgets' events to the core.
template <typename Core>
class CoreDialog : public DialogWindow {
public:
    const Core &core() const { return m_core; }

protected:
    CoreDialog(AppState &state, Dialogs &dialogs, ChildWindow window)
        : DialogWindow(state, dialogs, window), m_core(state.image()) {}

    int revision() const override { return m_core.revision(); }
    Outcome focusOut() override { return m_core.focusOut(); }
    QString storeLabel() const override { return m_core.storeLabel(); }
    void store(CloneImage &image) const override { m_core.store(image); }

    Core m_core;
};
