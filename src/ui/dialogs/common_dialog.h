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
class CommonDialog : public CoreDialog<CommonSettingsCore> {
    Q_OBJECT
public:
    CommonDialog(AppState &state, Dialogs &dialogs);

protected:
    void showChanges(int shown) override;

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

    QTabWidget *m_tabs;
    std::array<QComboBox *, kCommonLists> m_lists{};
    QLabel *m_amControlLabel = nullptr;
    std::array<QCheckBox *, kCommonChecks> m_checks{};
    FieldLineEdit *m_cwId = nullptr;
    QSlider *m_dimmer = nullptr;
};
