/*
 * Holds the split of the regular channels between VHF and UHF as a slider and two count boxes that
 * add up to the total once an entry is checked. Typing changes the VHF box alone; the check on
 * Enter or on losing the focus either moves the slider and the UHF count along or restores the
 * remembered text. The public events run inside event(), while the private helpers do not, so they
 * can be combined within one event. The image is read at construction and for the loss question,
 * and written by store() alone.
 */
#include "edit/memory_divide_core.h"

#include "edit/key_filters.h"
#include "edit/text_entry.h"
#include "image/channel_records.h"
#include "image/memory_map.h"
#include "image/record_codec.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};

constexpr int kChannels = MemoryMap::kRegularChannels;
constexpr int kCountLength = 3;
constexpr QChar kEnter = QChar(13);
const KeyRule kCountKeys{DivideKeyFilter, false};

// "101, 105 and 110 to 112": runs of neighbouring channels as ranges.
QString channelNumbers(const QList<int> &channels) {
    // Expects at least one channel, in ascending order: takeLast() needs a run to take. The
    // channels 101, 102, 103 and 105 give the runs "101 to 103" and "105", joined by "and".
    QStringList runs;
    for (int i = 0; i < channels.size();) {
        int end = i;
        while (end + 1 < channels.size() && channels[end + 1] == channels[end] + 1)
            ++end;
        runs << (end == i ? QString::number(channels[i])
                          : Texts::tr("%1 to %2").arg(channels[i]).arg(channels[end]));
        i = end + 1;
    }
    const QString last = runs.takeLast();
    return runs.isEmpty() ? last
                          : Texts::tr("%1 and %2").arg(runs.join(QStringLiteral(", ")), last);
}

// Text that is no whole number counts as 0, which lies below the slider's minimum, so checkEntry()
// refuses an empty box without a case of its own.
int countOf(const TextBoxState &box) {
    bool ok = false;
    const int count = box.text.toInt(&ok);
    return ok ? count : 0;
}
}  // namespace

QString DivideCountRefusal(const QString &typed) {
    return Texts::tr("%1 is not a count of VHF channels from 1 to %2")
        .arg(typed.isEmpty() ? Texts::tr("the empty text") : typed)
        .arg(kChannels - 1);
}

MemoryDivideCore::MemoryDivideCore(const CloneImage &image) {
    const MemoryDivide divide = GetMemoryDivide(image);
    m_slider.minimum = 1;
    m_slider.maximum = kChannels - 1;
    m_boxes[kVhfBox].maxLength = kCountLength;
    m_boxes[kUhfBox].maxLength = kCountLength;
    ShowText(m_boxes[kVhfBox], QString::number(divide.vhf));
    ShowText(m_boxes[kUhfBox], QString::number(divide.uhf));
    // Brings the slider to the stored count and also sets the remembered text, which a refused
    // first entry falls back to.
    sliderChanged(divide.vhf);
}

// Makes the value the new accepted state: slider, both boxes and the text to restore later. With
// 240 channels, a value of 150 puts 90 in the UHF box. It does not check the range; callers do
// that.
void MemoryDivideCore::sliderChanged(int value) {
    m_slider.value = value;
    ShowText(m_boxes[kVhfBox], QString::number(value));
    m_boxes[kVhfBox].remembered = m_boxes[kVhfBox].text;
    ShowText(m_boxes[kUhfBox], QString::number(kChannels - value));
}

Outcome MemoryDivideCore::checkEntry() {
    TextBoxState &box = m_boxes[kVhfBox];
    const int count = countOf(box);
    if (count < m_slider.minimum || count > m_slider.maximum) {
        // Copied before the box is overwritten, so that the refusal quotes what was typed and not
        // the restored count.
        const QString typed = box.text;
        ShowText(box, box.remembered);
        return Outcome{Outcome::Refusal::Entry, DivideCountRefusal(typed), true};
    }
    // A count equal to the slider's leaves the VHF text as typed: with the slider at 80, "080"
    // stays, whereas with the slider at 120 it is rewritten as "80".
    if (count != m_slider.value)
        sliderChanged(count);
    ShowText(m_boxes[kUhfBox], QString::number(kChannels - count));
    return Outcome{};
}

// Does nothing when the box has no focus, which lets moveSlider() call it unconditionally.
Outcome MemoryDivideCore::leaveFocus() {
    if (!m_focused)
        return {};
    m_focused = false;
    ShowText(m_boxes[kVhfBox], m_boxes[kVhfBox].text);
    return checkEntry();
}

Outcome MemoryDivideCore::focusIn() {
    return event([this] {
        if (!m_focused) {
            m_focused = true;
            SelectOnFocus(m_boxes[kVhfBox]);
        }
        return Outcome{};
    });
}

Outcome MemoryDivideCore::typeKey(QChar key) {
    return event([this, key] {
        if (!m_focused)
            return NotFocused();
        // Enter is checked first and then still passed on as a key. The digit filter refuses it,
        // and add() merges that result into the outcome of the check.
        Outcome outcome = key == kEnter ? checkEntry() : Outcome{};
        outcome.add(TypeKey(m_boxes[kVhfBox], key, kCountKeys));
        return outcome;
    });
}

Outcome MemoryDivideCore::selectText(int start, int length) {
    return event([this, start, length] {
        if (!m_focused)
            return NotFocused();
        SelectText(m_boxes[kVhfBox], start, length);
        return Outcome{};
    });
}

Outcome MemoryDivideCore::editText(const QString &text) {
    return event([this, &text] {
        return m_focused ? TakeText(m_boxes[kVhfBox], text, kCountKeys) : NotFocused();
    });
}

Outcome MemoryDivideCore::focusOut() {
    return event([this] { return leaveFocus(); });
}

// Runs as a series of events, each with its own revision. After a refused key it returns without
// the final check, so the box keeps the focus and the text typed so far.
Outcome MemoryDivideCore::enter(const QString &typed) {
    Outcome outcome = focusIn();
    for (QChar key : EntryKeys(typed)) {
        outcome = typeKey(key);
        if (outcome.refused())
            return outcome;
    }
    return focusOut();
}

Outcome MemoryDivideCore::moveSlider(int value) {
    return event([this, value] {
        if (value < m_slider.minimum || value > m_slider.maximum)
            return Outcome{Outcome::Refusal::Item,
                           Texts::tr("the slider has the positions %1 to %2")
                               .arg(m_slider.minimum)
                               .arg(m_slider.maximum),
                           false};
        // The typed count is settled before the slider value is compared, because the check may
        // itself move the slider. With 100 typed and the slider dragged to 150, the slider goes to
        // 100 and then to 150. If the typed text is refused, the move still takes place and the
        // refusal is returned.
        Outcome outcome = leaveFocus();
        if (value != m_slider.value)
            sliderChanged(value);
        return outcome;
    });
}

// Reads the texts as they stand. Between typing and the check the UHF box still belongs to the
// previous count, so the two need not add up.
MemoryDivide MemoryDivideCore::split() const {
    return {countOf(m_boxes[kVhfBox]), countOf(m_boxes[kUhfBox])};
}

void MemoryDivideCore::store(CloneImage &image) const {
    const MemoryDivide counts = split();
    ReDivideMemory(image, counts.vhf, counts.uhf);
}

QString MemoryDivideCore::lossQuestion(const CloneImage &image) const {
    // Compares the split still stored in the image with the one in the boxes, so the question has
    // to be asked before store().
    const ChannelSpan lost = MemoryDivideEffect(GetMemoryDivide(image), split()).lost;
    QList<int> holdingData;
    for (int channel = lost.first; channel <= lost.last; ++channel) {
        if (GetChannelStatus(image, ChannelRecord(image, lost.band, channel)) !=
            ChannelStatusCode::Open)
            holdingData << channel;
    }
    if (holdingData.isEmpty())
        return QString();
    const QString band = QLatin1String(BandName(lost.band));
    if (holdingData.size() == 1)
        return Texts::tr(
                   "1 %1 channel that holds data (Used or Masked) would be lost: %2.\n\n"
                   "Apply the new split anyway?")
            .arg(band, channelNumbers(holdingData));
    return Texts::tr(
               "%1 %2 channels that hold data (Used or Masked) would be lost: %3.\n\n"
               "Apply the new split anyway?")
        .arg(QString::number(holdingData.size()), band, channelNumbers(holdingData));
}

QString MemoryDivideCore::storeLabel() const {
    return Texts::tr("Memory Divide");
}
