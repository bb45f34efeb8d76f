#pragma once

#include "app/child_windows.h"
#include "edit/editor_engine.h"
#include "ui/form_window.h"

class AppState;
class Dialogs;
class FieldGroup;

// What the VFO, Home and channel editors have in common: a form that holds
// its open-window bit and the channel-window lock while it lives, and the
// field controls bound to an editing engine. The engine is the working copy;
// the image changes only through the store that OK makes one edit of the
// document, and the lists follow that edit by themselves.
class EditorWindow : public FormWindow {
    Q_OBJECT
public:
    const EditorEngine &engine() const { return m_engine; }

protected:
    EditorWindow(AppState &state, Dialogs &dialogs, ChildWindow window, EditorKind kind, Band band);

    EditorEngine &engine() { return m_engine; }
    AppState &state() { return m_state; }
    FieldGroup *fields() const { return m_fields; }

    // Sizes the client area and places the field controls and the buttons,
    // all in twips.
    void layOut(const QSize &client, const QPoint &fields, int buttonsTop);
    // VFO and Home editors: the fields, with OK and Cancel below them.
    void layOutRecordEditor();
    // Shows the state the engine was loaded with.
    void showLoaded();

    void closeEvent(QCloseEvent *event) override;

private:
    void ok();
    void cancel();

    AppState &m_state;
    WindowRegistration m_registration;
    EditorEngine m_engine;
    FieldGroup *m_fields;
};
