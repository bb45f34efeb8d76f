#pragma once

#include "edit/common_settings_core.h"
#include "ui/dialogs/dialog_window.h"

#include <array>

class FieldLineEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QTabWidget;

// `frmCommon` "Common": the radio-wide settings, the CW ID and the dimmer on
// the tab "Common", the settings of each band on the tabs "VHF" and "UHF".
class CommonDialog : public DialogWindow {
    Q_OBJECT
public:
    CommonDialog(AppState &state, Dialogs &dialogs);

    const CommonSettingsCore &core() const { return m_core; }

protected:
    int revision() const override { return m_core.revision(); }
    void showChanges(int shown) override;
    Outcome focusOut() override { return m_core.focusOut(); }
    QString storeLabel() const override { return m_core.storeLabel(); }
    void store(CloneImage &image) const override { m_core.store(image); }

private:
    void buildCommonTab(QWidget *page);
    void buildBandTab(QWidget *page, CommonTab tab);
    void buildCwIdFrame(QWidget *page, int left, int top, int width);
    void buildProgramKeyFrame(QWidget *page, int left, int top, int width);
    void buildDimmerFrame(QWidget *page, int left, int top, int width);
    void addList(QWidget *parent, CommonList list, int left, int top, int labelWidth,
                 int listWidth);
    void addCheck(QWidget *parent, CommonCheck box, int left, int top, int width);
    void showSlider();
    void showDimmerLevelNearHandle();

    CommonSettingsCore m_core;
    QTabWidget *m_tabs;
    std::array<QComboBox *, kCommonLists> m_lists{};
    QLabel *m_amControlLabel = nullptr;
    std::array<QCheckBox *, kCommonChecks> m_checks{};
    FieldLineEdit *m_cwId = nullptr;
    QSlider *m_dimmer = nullptr;
};
