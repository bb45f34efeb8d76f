#pragma once

#include "image/clone_image.h"

#include <QByteArray>
#include <QStringList>

// The whole image as 512 lines of "AAAA : BB BB ..." hexadecimal text, each
// ending in a line feed, appended to `text`: qx2480-cli dump writes many
// images' worth into one buffer.
void AppendImageDump(QByteArray &text, const CloneImage &image);
// The same lines, for the dump window.
QStringList ImageDumpLines(const CloneImage &image);
