/*
 * Decides by character code which typed keys a text box takes: each filter names its ranges, adds
 * Backspace, and leaves the zeroing of a refused code to one shared helper.
 */
#include "edit/key_filters.h"

namespace {
constexpr quint16 kBackspace = 8;

bool between(quint16 code, char first, char last) {
    return code >= quint16(first) && code <= quint16(last);
}

bool isDigit(quint16 code) {
    return between(code, '0', '9');
}

bool decide(quint16 &keyCode, bool accepted) {
    if (!accepted)
        keyCode = 0;
    return accepted;
}
}  // namespace

bool DtmfKeyFilter(quint16 &keyCode) {
    return decide(keyCode, keyCode == kBackspace || isDigit(keyCode) ||
                               between(keyCode, 'A', 'F') || between(keyCode, 'a', 'f'));
}

bool DivideKeyFilter(quint16 &keyCode) {
    return decide(keyCode, keyCode == kBackspace || isDigit(keyCode));
}

bool CwIdKeyFilter(quint16 &keyCode) {
    return decide(keyCode, keyCode == kBackspace || isDigit(keyCode) ||
                               between(keyCode, 'A', 'Z') || between(keyCode, 'a', 'z'));
}

bool TagKeyFilter(quint16 &keyCode) {
    // The first range runs through the character codes from space to underscore, so it covers
    // digits, capitals and much punctuation. The backtick, the braces, the bar and the tilde fall
    // outside both ranges.
    return decide(
        keyCode, keyCode == kBackspace || between(keyCode, ' ', '_') || between(keyCode, 'a', 'z'));
}

bool FreqKeyFilter(quint16 &keyCode) {
    return decide(keyCode, keyCode == kBackspace || keyCode == quint16('.') || isDigit(keyCode));
}
