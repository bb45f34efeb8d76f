// Print preview and PDF export of a full image through the editor's main
// window, as a user makes them: File > Print... (the preview lays out and
// paints every page) and File > Export as PDF... Each is run several times;
// prints the median processor time of each in milliseconds.
//
//   qx2480-bench-print [RUNS]     (default 9 runs)
//
// Requirement: each median under 100 ms. Exits 1 when one is not met.

#include "app/app_state.h"
#include "app/dialogs.h"
#include "image/dtmf_codec.h"
#include "image/image_file.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr double kLimitMs = 100.0;

// Every channel of both bands in use, each different, with a tag shown; a
// few masked; every DTMF memory full.
CloneImage fullImage() {
    CloneImage image;
    SetMemoryDivide(image, 120, 120);
    for (Band band : {Band::Vhf, Band::Uhf}) {
        const qint64 base = band == Band::Vhf ? 144000000 : 430000000;
        for (int channel = 1; channel <= 130; ++channel) {
            RecordValues record;
            record.status = channel % 17 == 0 ? ChannelStatusCode::Masked : ChannelStatusCode::Used;
            record.rxFrequency = record.txFrequency = base + channel * 25000;
            record.offsetDirection = OffsetDirectionCode(channel % 3);
            record.repeaterOffset = 600000;
            record.rxStep = record.txStep = StepCode(channel % kStepCount);
            record.toneMode = ToneModeCode(channel % 5);
            record.ctcssIndex = channel % 50;
            record.dcsIndex = channel % 104;
            record.txPower = TxPowerCode(channel % kTxPowerCount);
            record.scanSkip = channel % 2;
            record.tagDisplay = 1;
            record.tag = QStringLiteral("CH%1").arg(channel, 3, 10, QLatin1Char('0'));
            WriteRecord(image, ChannelRecord(image, band, channel), record);
        }
    }
    for (int memory = 0; memory < kDtmfMemories; ++memory)
        SetDtmfMemory(image, QStringLiteral("0123456789ABCDEF"), memory);
    return image;
}

// Opens the one image, saves PDFs where told, and shows the print preview
// as the editor does, without waiting for a user to close it.
class BenchUser : public Dialogs {
public:
    QString imagePath;
    QString pdfPath;
    int pages = 0;

    int message(const QString &, const QString &text, Buttons, Icon, const QString &) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return Ok;
    }
    QString openFileName(const FileRequest &) override { return imagePath; }
    QString saveFileName(const FileRequest &) override { return pdfPath; }
    QString textInput(const QString &, const QString &, const QString &) override {
        return QString();
    }
    int choose(const QString &, const QString &, const QStringList &, int) override { return -1; }
    void report(const QString &, const QString &, const QStringList &) override {}
    void printPreview(const QString &title, const PagePainter &paint) override {
        QPrinter printer;
        printer.setDocName(title);
        QPrintPreviewWidget preview(&printer);
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                         [&paint](QPrinter *target) { paint(*target); });
        preview.updatePreview();
        pages = preview.pageCount();
    }
    void beep() override {}
};

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double medianMs(int runs, const std::function<void()> &command) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double before = processCpuMs();
        command();
        times.push_back(processCpuMs() - before);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    QTemporaryDir dir;
    BenchUser user;
    user.imagePath = dir.filePath(QStringLiteral("full.eep"));
    user.pdfPath = dir.filePath(QStringLiteral("full.pdf"));
    if (!SaveImageFile(user.imagePath, fullImage()).ok())
        return 2;
    AppState state;
    MainWindow window(state, user, dir.filePath(QStringLiteral("QX2480.INI")));
    const auto trigger = [&window](const char *name) {
        window.findChild<QAction *>(QLatin1String(name))->trigger();
    };
    trigger("mnuFileOpen");
    if (!state.document().imagePresent())
        return 2;

    const double preview = medianMs(runs, [&] { trigger("mnuFilePrint"); });
    const double pdf = medianMs(runs, [&] { trigger("mnuFileExportPdf"); });
    const bool ok = preview < kLimitMs && pdf < kLimitMs;
    std::printf("print preview  %3d pages  median %7.1f ms processor time  %s\n", user.pages,
                preview, preview < kLimitMs ? "ok" : "FAILS");
    std::printf("export as PDF  %9lld B  median %7.1f ms processor time  %s\n",
                QFileInfo(user.pdfPath).size(), pdf, pdf < kLimitMs ? "ok" : "FAILS");
    return ok ? 0 : 1;
}
