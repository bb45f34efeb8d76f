#pragma once

#include <QtGlobal>

// Key filters for the editors' text boxes. Each accepts the key code of a
// typed character, or sets it to 0 (the box then ignores the key) and
// returns false. They change no case and make no sound.
bool DtmfKeyFilter(quint16 &keyCode);
bool DivideKeyFilter(quint16 &keyCode);
bool CwIdKeyFilter(quint16 &keyCode);
bool TagKeyFilter(quint16 &keyCode);
bool FreqKeyFilter(quint16 &keyCode);
