#pragma once

#include "image/clone_image.h"

#include <QPageSize>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The image on paper: the Used and Masked channels of both bands as tables
// with the channel lists' columns (Masked ones in grey italics), then the
// common settings, the CW ID and the DTMF memories together on one page.
std::unique_ptr<QTextDocument> BuildPrintout(const CloneImage &image, const QString &title);

// Lays the printout out for the device's page and paints it page by page,
// each with "title - page n of m" at its foot. Returns the number of pages.
int PaintPrintout(QTextDocument &printout, const QString &title, QPagedPaintDevice &device);

// The paper size of the user's country: Letter where inches are the rule, else A4.
QPageSize LocalPageSize();

// The printout as a PDF file of `pageSize` pages, written whole or not at all.
bool WritePrintoutPdf(const CloneImage &image, const QString &title, const QString &path,
                      const QPageSize &pageSize = LocalPageSize());
