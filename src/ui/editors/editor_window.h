#pragma once

#include "edit/editor_engine.h"
#include "ui/form_window.h"

class AppState;
class Dialogs;
class FieldGroup;

// What the VFO, Home and channel editors have in common: a form whose core
// is an editing engine, with the field controls bound to it. The lists
// follow the edit that OK makes by themselves.
class EditorWindow : public FormWindow {
    Q_OBJECT
public:
    const EditorEngine &engine() const { return m_engine; }

protected:
    EditorWindow(AppState &state, Dialogs &dialogs, ChildWindow window, EditorKind kind, Band band);

    EditorEngine &engine() { return m_engine; }
    FieldGroup *fields() const { return m_fields; }

    // Sizes the client area and places the field controls and the buttons,
    // all in twips.
    void layOut(const QSize &client, const QPoint &fields, int buttonsTop);
    // VFO and Home editors: the fields, with OK and Cancel below them.
    void layOutRecordEditor();
    // Shows the state the engine was loaded with.
    void showLoaded();

    void finishEntry() override;
    QString storeLabel() const override { return m_engine.storeLabel(); }
    void store(CloneImage &image) const override { m_engine.store(image); }

private:
    EditorEngine m_engine;
    FieldGroup *m_fields;
};
