#pragma once

#include "app/dialogs.h"
#include "image/clone_image.h"
#include "link/comm_link.h"
#include "link/transfer_gauge.h"
#include "link/transfer_observer.h"

#include <QStringList>

#include <optional>

// Checking an upload: the radio, put into clone mode again, sends its
// memory, and that is compared with the image as it was sent (after the
// pre-upload fix-up). Only the streamed bytes are compared: the radio
// neither gets nor sends the others. A radio switched straight back into
// clone mode has not run in between, so it sends every byte as it got it,
// the fix-up's bytes included; any difference is reported.

// The title of the check's dialogs.
QString RadioCheckTitle();

// Downloads the radio's memory on `device` and compares it with `sent`:
// the differing fields, as Compare With lists them (empty: the radio holds
// exactly what was uploaded), or nothing when the download did not
// complete. The download's messages go to `observer`, which should keep
// "Data Receive Completed" to itself: the comparison is the news.
// `received`, when given, gets the downloaded image (the bytes the radio
// does not send are those of `sent`).
std::optional<QStringList> CheckRadio(CommLink &link, const QString &device, const CloneImage &sent,
                                      TransferObserver &observer, TransferGauge &gauge,
                                      CloneImage *received = nullptr);

// "The radio holds exactly what was uploaded.", or how many fields differ.
QString RadioCheckSummary(const QStringList &differences);

// After a completed upload: offers "Check the Radio"; true when the user
// took it.
bool OfferRadioCheck(Dialogs &dialogs);
