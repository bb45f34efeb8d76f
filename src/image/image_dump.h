#pragma once

#include "image/clone_image.h"

#include <QStringList>

// The whole image as 512 lines of "AAAA : BB BB ..." hexadecimal text.
QStringList ImageDumpLines(const CloneImage &image);
