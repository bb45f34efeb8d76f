/*
 * Applies NAME=VALUE pairs to the common settings or the DTMF memories of a document. For the
 * common settings a table ties each name to a kind of control, and applyCommon turns the value
 * into the select, click, enter or slider call for that kind; DTMF names are looked up among the
 * labels of DtmfMemories. Both setters build a core from the document's image, feed it the pairs
 * in order, call focusOut and store by a single edit. The first refusal returns its text before
 * that edit, so the document stays as it was.
 */
#include "cli/cli_set.h"
#include "edit/common_settings_core.h"
#include "edit/dtmf_core.h"

// qx2480-cli set common and set dtmf: the common settings and DTMF dialogs,
// driven through their cores as a user works their controls.

namespace {
// Decides which call applyCommon makes and how control is read. Text and Dimmer do not use
// control, and their table entries hold 0.
enum class CommonKind { List, Check, Text, Dimmer };

struct CommonField {
    const char *name;
    CommonKind kind;
    int control;       // a CommonList or a CommonCheck
    const char *help;  // for lists, printed after their items
};

// Turns the enum into an int so that one table column can hold lists and check boxes alike.
// applyCommon casts it back by kind, so an entry whose kind and helper disagree would address the
// wrong control.
constexpr int list(CommonList list) {
    return int(list);
}

constexpr int check(CommonCheck box) {
    return int(box);
}

// Named after the dialog's labels, tab by tab.
const CommonField kCommonFields[] = {
    {"apo", CommonKind::List, list(CommonList::cmbComAPO), ""},
    {"display-mode", CommonKind::List, list(CommonList::cmbComDspMode), ""},
    {"dtmf-delay", CommonKind::List, list(CommonList::cmbComDTMFDly), ""},
    {"dtmf-speed", CommonKind::List, list(CommonList::cmbComDTMFSp), ""},
    {"tx-lock-mode", CommonKind::List, list(CommonList::cmbComTlkMode), ""},
    {"mic-select", CommonKind::List, list(CommonList::cmbComMicSel), ""},
    {"mute", CommonKind::List, list(CommonList::cmbComMute), ""},
    {"speaker", CommonKind::List, list(CommonList::cmbComSpeacker), ""},
    {"tot", CommonKind::List, list(CommonList::cmbComTOT), ""},
    {"lock-mode", CommonKind::Check, check(CommonCheck::chkComLkMode), "0 1"},
    {"vfo-tracking", CommonKind::Check, check(CommonCheck::chkComVFOTrack), "0 1"},
    {"beep", CommonKind::Check, check(CommonCheck::chkComBeep), "0 1"},
    {"cw-id", CommonKind::Check, check(CommonCheck::chkCWID), "0 1; 1 lets cw-id-text be typed"},
    {"cw-id-text", CommonKind::Text, 0, "up to 6 letters and digits, after cw-id=1"},
    {"p1", CommonKind::List, list(CommonList::cmbComPKey0), ""},
    {"p2", CommonKind::List, list(CommonList::cmbComPKey1), ""},
    {"p3", CommonKind::List, list(CommonList::cmbComPKey2), ""},
    {"p4", CommonKind::List, list(CommonList::cmbComPKey3), ""},
    {"dimmer", CommonKind::Dimmer, 0, "1 (brightest) .. 7, then 0 (darkest)"},
    {"vhf-rf-sql", CommonKind::List, list(CommonList::cmbRFSQL0), ""},
    {"uhf-rf-sql", CommonKind::List, list(CommonList::cmbRFSQL1), ""},
    {"vhf-scan-mode", CommonKind::List, list(CommonList::cmbScanMode0), ""},
    {"uhf-scan-mode", CommonKind::List, list(CommonList::cmbScanMode1), ""},
    {"vhf-dcs-reverse", CommonKind::List, list(CommonList::cmbDCSRev0), ""},
    {"uhf-dcs-reverse", CommonKind::List, list(CommonList::cmbDCSRev1), ""},
    {"am-control", CommonKind::List, list(CommonList::cmbAMControl),
     "; on radios that show AM Control"},
    {"vhf-ars", CommonKind::Check, check(CommonCheck::chkARS0), "0 1"},
    {"uhf-ars", CommonKind::Check, check(CommonCheck::chkARS1), "0 1"},
    {"vhf-tx-narrow", CommonKind::Check, check(CommonCheck::chkTxNarrow0), "0 1"},
    {"uhf-tx-narrow", CommonKind::Check, check(CommonCheck::chkTxNarrow1), "0 1"},
};

// Points into the table, so the result stays valid for the whole run; null when no name matches.
const CommonField *commonFieldNamed(const QString &name) {
    for (const CommonField &field : kCommonFields) {
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

QString head(const SetAssignment &assignment) {
    return assignment.name + QStringLiteral(": ") + assignment.value;
}

// A check box clicked until it shows the value; a box holding a code other
// than 0 and 1 takes one click to 1.
QString setCheck(CommonSettingsCore &core, CommonCheck box, const SetAssignment &assignment) {
    if (assignment.value != QLatin1String("0") && assignment.value != QLatin1String("1"))
        return head(assignment) + QStringLiteral(" is neither 0 nor 1");
    const int wanted = assignment.value.toInt();
    // A box that already shows the value gets no click. One holding code 5 goes to 1 with the
    // first click and, if 0 is wanted, to 0 with the second, so two clicks are enough and the
    // bound keeps the loop from running on.
    for (int clicks = 0; clicks < 2 && core.check(box).value != wanted; ++clicks)
        core.click(box);
    return QString();
}

QString setDimmer(CommonSettingsCore &core, const SetAssignment &assignment) {
    bool ok = false;
    const int level = assignment.value.toInt(&ok);
    // The length test turns away spellings that toInt accepts, such as 07 or +3.
    if (!ok || level < 0 || level >= kDimmerPositions || assignment.value.size() != 1)
        return head(assignment) + QStringLiteral(" is not a level from 0 to 7");
    // The slider's position is not the level: from brightest to darkest the levels run 1 to 7 and
    // then 0, and DimmerPosition translates.
    const Outcome outcome = core.moveSlider(DimmerPosition(level));
    return outcome.refused() ? SetRefusalLine(assignment, outcome) : QString();
}

// Returns an empty text when the core took the value, otherwise the line for the user. Entries
// build on one another in the same core, which is why cw-id=1 has to come before cw-id-text.
QString applyCommon(CommonSettingsCore &core, const SetAssignment &assignment) {
    const CommonField *field = commonFieldNamed(assignment.name);
    if (!field)
        return assignment.name + QStringLiteral(": no such name (see set --help)");
    Outcome outcome;
    switch (field->kind) {
        case CommonKind::List: {
            const CommonList list = CommonList(field->control);
            const int index = ItemNamed(core.list(list), assignment.value);
            // On a list that is not available the text is not blamed. The index, even a negative
            // one, goes to select, and the core's own outcome is reported.
            if (index < 0 && core.isAvailable(list))
                return SetNotAnItem(assignment, core.list(list));
            outcome = core.select(list, index);
            break;
        }
        case CommonKind::Check:
            return setCheck(core, CommonCheck(field->control), assignment);
        case CommonKind::Text:
            // No control is named because the table has a single Text entry, cw-id-text.
            outcome = core.enter(assignment.value);
            break;
        case CommonKind::Dimmer:
            return setDimmer(core, assignment);
    }
    // Reached by lists and texts only; check boxes and the dimmer have returned their own answer.
    return outcome.refused() ? SetRefusalLine(assignment, outcome) : QString();
}

// Gives the memory number held in the matching entry, not its place in the list, or -1 when no
// label matches.
int dtmfMemoryNamed(const QString &name) {
    for (const DtmfMemorySpec &memory : DtmfMemories()) {
        if (memory.label.compare(name, Qt::CaseInsensitive) == 0)
            return memory.memory;
    }
    return -1;
}
}  // namespace

QString SetCommonSettings(ImageDocumentCore &document, const QList<SetAssignment> &assignments) {
    CommonSettingsCore core(document.image());
    for (const SetAssignment &assignment : assignments) {
        const QString refusal = applyCommon(core, assignment);
        if (!refusal.isEmpty())
            return refusal;
    }
    // A user leaves the last box before pressing OK, so the core is told the same before it
    // stores.
    core.focusOut();
    document.edit(
        core.storeLabel(), [&core](CloneImage &image) { core.store(image); },
        ImageDocumentCore::MarkChanged::Yes);
    return QString();
}

QString SetDtmfMemories(ImageDocumentCore &document, const QList<SetAssignment> &assignments) {
    DtmfCore core(document.image());
    for (const SetAssignment &assignment : assignments) {
        const int memory = dtmfMemoryNamed(assignment.name);
        if (memory < 0)
            return assignment.name + QStringLiteral(": no such name (see set --help)");
        // Names are looked up one at a time, so a wrong name in the third pair is noticed after
        // two entries. Those live only in the core and are dropped with it.
        const Outcome outcome = core.enter(memory, assignment.value);
        if (outcome.refused())
            return SetRefusalLine(assignment, outcome);
    }
    core.focusOut();
    document.edit(
        core.storeLabel(), [&core](CloneImage &image) { core.store(image); },
        ImageDocumentCore::MarkChanged::Yes);
    return QString();
}

void PrintCommonSetHelp(QTextStream &out) {
    out << "\nNames and values of common:\n";
    // The item texts come from a core on a blank image, so the help needs no file. With
    // parentheses in place of the braces this line would declare a function.
    const CommonSettingsCore blank{CloneImage()};
    for (const CommonField &field : kCommonFields) {
        QString values = QString::fromLatin1(field.help);
        // The field's own text follows the items directly, which is why the one for am-control
        // begins with a semicolon.
        if (field.kind == CommonKind::List)
            values = ItemTexts(blank.list(CommonList(field.control))) + values;
        out << "  " << QString::fromLatin1(field.name).leftJustified(16) << ' ' << values << '\n';
    }
}

void PrintDtmfSetHelp(QTextStream &out) {
    // Written out by hand, unlike the common names, so a change to the labels or the limits of the
    // memories has to be repeated here.
    out << "\nNames and values of dtmf:\n"
           "  CH-01 .. CH-16   up to 16 digits 0-9 and A-F; empty clears the memory\n";
}
