#pragma once

#include "link/comm_link.h"
#include "link/serial_line.h"

#include <QString>

// Bytes per burst of the cable test: 18 ms on the wire at 9600 bit/s, well
// inside the 100 ms the echo of a burst is given.
constexpr int kCableTestBurst = 16;

// What the cable test found. The clone cable joins the computer's transmit
// and receive lines to the radio's single data line, so every byte sent
// comes back at once, whether the radio is on or off.
struct CableTestResult {
    enum class Verdict {
        Echoes,     // every byte came back, in order
        Nothing,    // not one byte came back
        Garbled,    // bytes came back changed (or out of order)
        Lost,       // some bytes came back, in order, and the rest never did
        PortError,  // the port could not be opened or failed
        Cancelled,
    };
    Verdict verdict = Verdict::PortError;
    int sent = 0;      // bytes handed to the port
    int returned = 0;  // bytes that came back
    // Garbled, with as many bytes back as sent: the ones that differ from
    // what was sent (after a loss, the bytes no longer line up; 0).
    int changed = 0;
    // The slowest burst: from handing it to the port to its last byte back,
    // and the part of that its bytes need on the wire at 9600 bit/s.
    int roundTripMs = 0;
    int wireMs = 0;
    OpenFailure openFailure;  // PortError: why the port did not open
    QString portDetail;       // PortError: the second line of "Communication Port Error"
};

// Opens `device` as a transfer does (lock, 9600 8N2), sends every byte
// value in short bursts and reads back the echo of each. A burst whose echo
// is not back within the receive timer's 100 ms ends the test at once, so a
// dead cable is told after a fraction of a second; Cancel (the link's
// cancel flag) ends it too. The port is closed again before it returns.
CableTestResult TestCable(CommLink &link, const QString &device);
