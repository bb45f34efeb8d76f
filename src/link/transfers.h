#pragma once

#include "image/clone_image.h"
#include "link/comm_link.h"
#include "link/transfer_gauge.h"
#include "link/transfer_observer.h"

#include <functional>
#include <optional>

// The transfers between a clone image and the radio on `device`. Both
// disable the main window while they run and leave it enabled once they got
// as far as opening the port; messages and the enabling go to `observer`.

// The radio's memory over `base`: the bytes the radio does not send
// (offsets 0..31, 48..223 and 8160..8191) come from `base`. Nothing unless
// all 250 blocks arrived, so a broken transfer never hands on a mix of two
// radios' memories.
std::optional<CloneImage> DownloadImage(CommLink &link, const QString &device,
                                        const CloneImage &base, TransferObserver &observer,
                                        TransferGauge &gauge);

// Asked for the image to send once the user pressed OK and the port is open,
// so that nothing is prepared for an upload that never starts.
using ImageToSend = std::function<CloneImage()>;

// True when the radio acknowledged every block.
bool UploadImage(CommLink &link, const QString &device, const ImageToSend &imageToSend,
                 TransferObserver &observer, TransferGauge &gauge);
