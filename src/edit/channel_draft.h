#pragma once

#include "edit/value_rules.h"
#include "image/band.h"
#include "image/clone_image.h"
#include "image/record_codec.h"
#include "schema/record_fields.h"

#include <QHash>

// One channel as the channel editor holds it between loading it and OK, kept
// as values: each change runs the rules the window runs for it (the status
// buttons and channel 1, the checks and step fitting of a frequency, the
// repeater shift and AM choice of a new receive frequency, the transmit side
// following the receive side, the fields a status, offset mode or tone mode
// makes unavailable), without controls, texts or keys. Import and paste fill
// channels with it, so a record from a file or the clipboard is held to what
// the window allows, value for value.
class ChannelDraft {
public:
    // LoadChannel: channel 1..n+10 of the band, as the window shows it.
    ChannelDraft(const CloneImage &image, Band band, int channel);

    const RecordValues &values() const { return m_values; }
    int channel() const { return m_channel; }
    // Whether the field takes a value now, as its control in the window does;
    // but the CTCSS tone, the DCS code and the tag are taken whatever the tone
    // mode and the tag display, which only grey them: the record keeps them.
    bool takes(RecordField field) const;
    // Whether the field's list holds an item for the code.
    bool offers(RecordField field, int code) const;
    // The code a list shows, or the state of a box (scan skip, AM receive,
    // tag display).
    int shown(RecordField field) const;

    ValueCheck setStatus(ChannelStatusCode status);
    // A frequency or offset entered as its box takes it when it is left.
    ValueCheck enterRx(qint64 hertz);
    ValueCheck enterTx(qint64 hertz);
    ValueCheck enterOffset(qint64 hertz);
    // The same with the step chosen before the frequency is typed, so that
    // the frequency does not depend on the step the channel had.
    ValueCheck enterRx(qint64 hertz, StepCode stepCode);
    ValueCheck enterTx(qint64 hertz, StepCode stepCode);
    // An item of a list: the offset direction, a step, the tone mode, CTCSS,
    // DCS, Tx power or packet speed; picking the item shown changes nothing.
    ValueCheck pick(RecordField field, int code);
    // Scan skip, AM receive or tag display set to 0 or 1.
    ValueCheck tick(RecordField field, int value);
    ValueCheck setTag(const QString &typed);

    // As OK stores it.
    void store(CloneImage &image) const;

private:
    void loadFields(const RecordValues &values);
    void setFormItemDefoult();
    void txFollowsRx();
    ValueRefusal unavailable(RecordField field) const;
    QStringList itemTexts(RecordField field) const;

    const CloneImage &m_image;
    Band m_band;
    int m_channel;
    RecordValues m_values;
    ChannelStatusCode m_rememberedStatus;
    // A stored code that no item of its list stands for gets an item of its
    // own when loaded, as in the window.
    QHash<RecordField, int> m_extraItems;
};
