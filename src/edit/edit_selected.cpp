/*
 * Applies one field edit or status to a set of selected channels by driving the channel editor's
 * engine, so its refusals hold here too. Both public functions hand editEach() a change to run; it
 * loads, changes and stores the channels one after another in a copy of the image, and collects
 * the refusals by channel.
 */
#include "edit/edit_selected.h"

#include "edit/editor_engine.h"
#include "image/channel_records.h"
#include "image/memory_map.h"
#include "image/record_codes.h"
#include "text/channel_row.h"

#include <QCoreApplication>

namespace {
// Turns the code into a position, because select() takes an index.
Outcome pick(EditorEngine &engine, List list, int code) {
    return engine.select(list, engine.list(list).indexOfCode(code));
}

Outcome tick(EditorEngine &engine, CheckBox box, int value) {
    // A box already as asked leaves the channel as it is.
    if (engine.check(box).value == value)
        return {};
    return engine.click(box);
}

Outcome apply(EditorEngine &engine, const FieldEdit &edit) {
    using Field = FieldEdit::Field;
    switch (edit.field) {
        case Field::TxPower:
            return pick(engine, List::cmbTxPower, edit.value);
        case Field::ScanSkip:
            return tick(engine, CheckBox::chkScanSkip, edit.value);
        case Field::TagDisplay:
            return tick(engine, CheckBox::chkTag, edit.value);
        case Field::Step:
            return pick(engine, List::cmbRxStep, edit.value);
        case Field::ToneMode: {
            // The mode comes first, and a refused mode leaves the code lists alone. The accepted
            // mode decides which list toneCode belongs to; a mode that uses neither DCS nor CTCSS
            // ignores it.
            Outcome outcome = pick(engine, List::cmbToneMode, edit.value);
            if (!outcome.refused() && UsesDcs(ToneModeCode(edit.value)))
                outcome.add(pick(engine, List::cmbDCSCode, edit.toneCode));
            else if (!outcome.refused() && UsesCtcss(ToneModeCode(edit.value)))
                outcome.add(pick(engine, List::cmbTSQFreq, edit.toneCode));
            return outcome;
        }
    }
    return {};
}

// Each channel loaded in its own engine, changed by `change` and stored,
// unless the engine refuses.
OperationResult editEach(CloneImage &image, Band band, const QList<int> &channels,
                         const std::function<Outcome(EditorEngine &)> &change) {
    OperationResult result;
    if (channels.isEmpty()) {
        result.status = OperationResult::Status::Refused;
        result.message = QCoreApplication::translate("Editing", "No channel is selected.");
        return result;
    }
    const int regular = RegularChannels(image, band);
    // Stored channels gather in this copy, and the caller's image is replaced once, after the
    // loop.
    CloneImage work = image;
    result.selection = channels;
    for (int channel : channels) {
        EditorEngine engine(work, EditorKind::Channel, band);
        engine.loadChannel(channel);
        Outcome outcome = change(engine);
        // Leaving the focus is part of the edit, so its outcome is joined in before the test that
        // decides on storing.
        if (!outcome.refused())
            outcome.add(engine.focusOut());
        if (outcome.refused()) {
            result.rejected << QLatin1String(BandName(band)) + QLatin1Char(' ') +
                                   ChannelLabel(regular, channel).trimmed() + QStringLiteral(": ") +
                                   outcome.reason;
            // Skipping store() keeps the refused channel unchanged in the copy while the others go
            // on. With five channels and two refusals, changedChannels ends at 3 and rejected has
            // two entries.
            continue;
        }
        engine.store(work);
        // Counts accepted channels, including those that already had the wanted value; a channel
        // listed twice counts twice.
        ++result.changedChannels;
    }
    image = work;
    return result;
}
}  // namespace

OperationResult EditSelectedChannels(CloneImage &image, Band band, const QList<int> &channels,
                                     const FieldEdit &edit) {
    return editEach(image, band, channels,
                    [&edit](EditorEngine &engine) { return apply(engine, edit); });
}

OperationResult SetSelectedStatus(CloneImage &image, Band band, const QList<int> &channels,
                                  ChannelStatusCode status) {
    return editEach(image, band, channels,
                    [status](EditorEngine &engine) { return engine.clickStatus(status); });
}
