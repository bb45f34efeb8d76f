/*
 * Carries channel lists between the image and CSV files, and opens or compares image files. Each
 * command runs from checks through questions to the work, and a cancelled question ends it with
 * nothing changed. Import works on a copy of the image and hands it to the document as one edit,
 * while Open Backup only supplies a file chooser to the ordinary open command. Export and Compare
 * With leave the image as it is.
 */
#include "app/exchange_commands.h"

#include "app/file_commands.h"
#include "app/messages.h"
#include "exchange/channel_csv.h"
#include "image/channel_records.h"
#include "image/image_file.h"
#include "image/record_codec.h"
#include "text/image_diff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ExchangeCommands)
};

QString csvFilter() {
    return Texts::tr("CSV File(*.csv)");
}
// No channel list comes near this; a larger file is no channel list.
constexpr qint64 kMaxCsvSize = 16 * 1024 * 1024;

// A band given by the caller is returned without a question. Otherwise the answer is an index into
// the two items, so their order must match the test at the end: 0 is VHF, 1 is UHF, and a negative
// index means cancelled.
std::optional<Band> chooseBand(Dialogs &dialogs, const QString &title, std::optional<Band> band) {
    if (band)
        return band;
    const int chosen = dialogs.choose(title, Texts::tr("Band:"),
                                      {QStringLiteral("VHF"), QStringLiteral("UHF")}, 0);
    if (chosen < 0)
        return std::nullopt;
    return chosen == 0 ? Band::Vhf : Band::Uhf;
}

// "radio-vhf.csv" beside the image file last used.
QString csvPreset(const AppState &state, Band band) {
    const QString image = state.document().rememberedFilePath();
    const QFileInfo info(image.isEmpty() ? QStringLiteral("channels") : image);
    // Only the last suffix is dropped: "radio.v2.eep" becomes "radio.v2-vhf.csv" for VHF. With no
    // image file remembered the name is "channels-vhf.csv".
    const QString name = info.completeBaseName() + QLatin1Char('-') +
                         QString::fromLatin1(BandName(band)).toLower() + QStringLiteral(".csv");
    return image.isEmpty() ? QDir(FirstDialogFolder(state)).filePath(name)
                           : info.dir().filePath(name);
}

void showNotice(Dialogs &dialogs, const QString &title, const QString &text) {
    dialogs.message(title, text, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

// Zero takes the plural form, so a report can read "0 rows".
QString rowsText(int count) {
    return count == 1 ? Texts::tr("1 row") : Texts::tr("%1 rows").arg(count);
}

QString channelsText(int count, Band band) {
    const QString name = QLatin1String(BandName(band));
    return count == 1 ? Texts::tr("1 %1 channel").arg(name)
                      : Texts::tr("%1 %2 channels").arg(count).arg(name);
}

// The channels an export writes: the band's Used and Masked ones.
int channelsInUse(const CloneImage &image, Band band) {
    // Channel numbers start at 1 and LastChannel is itself a channel, hence the inclusive bound.
    // Everything but Open counts, which must stay in step with what the export writes, or the
    // status line gives a wrong number.
    int count = 0;
    for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
        if (GetChannelStatus(image, ChannelRecord(image, band, channel)) != ChannelStatusCode::Open)
            ++count;
    }
    return count;
}
}  // namespace

QString ExportChannelsCommand(AppState &state, Dialogs &dialogs, std::optional<Band> band,
                              const PowerWatts &watts) {
    const QString title = Texts::tr("Export Channels");
    // Tested before the first question, so that the user does not pick a band and a file for a
    // command that cannot run.
    if (!IsValidMemoryDivide(state.image())) {
        ShowInvalidDivideMsg(dialogs);
        return QString();
    }
    band = chooseBand(dialogs, title, band);
    if (!band)
        return QString();
    const QString path = dialogs.saveFileName({title, csvFilter(), csvPreset(state, *band),
                                               FirstDialogFolder(state), QStringLiteral("csv")});
    if (path.isEmpty())
        return QString();
    // The text is built once, before the loop, so a retry writes the same bytes to the same path.
    // The loop ends when a write succeeds or the answer is anything but Retry.
    const QByteArray csv = ExportChannelsCsv(state.image(), *band, watts).toUtf8();
    while (!WriteWholeFile(path, csv).ok()) {
        if (ShowMsg(dialogs, MsgFileWriteError, path) != Dialogs::Retry)
            return QString();
    }
    return Texts::tr("Exported %1 to %2")
        .arg(channelsText(channelsInUse(state.image(), *band), *band), FileInFolder(path));
}

QString ImportChannelsCommand(AppState &state, Dialogs &dialogs, std::optional<Band> band,
                              int firstChannel, const PowerWatts &watts) {
    const QString title = Texts::tr("Import Channels");
    // The lists follow the image; an editor or dialog holds a working copy
    // the import would pull the image from under.
    if (CheckUploadClosed(state, dialogs))
        return QString();
    if (!IsValidMemoryDivide(state.image())) {
        ShowInvalidDivideMsg(dialogs);
        return QString();
    }
    band = chooseBand(dialogs, title, band);
    if (!band)
        return QString();
    // Only the folder of the export's preset is used: the dialog starts where an export would be
    // offered, with no file name filled in.
    const QString path = dialogs.openFileName(
        {title, csvFilter(), QString(), QFileInfo(csvPreset(state, *band)).path(), QString()});
    if (path.isEmpty())
        return QString();
    const FileContents contents = ReadWholeFile(path, kMaxCsvSize);
    if (!contents.result.ok()) {
        ShowMsg(dialogs, MsgFileReadError, path);
        return QString();
    }
    // The document is untouched so far; the result carries its own image with the accepted rows
    // entered.
    const ImportResult result = ImportChannelsCsv(
        state.image(), *band, QString::fromUtf8(contents.data), firstChannel, watts);
    // An error concerns the file as a whole and ends the import. Refused single rows are listed in
    // the report further down instead.
    if (!result.error.isEmpty()) {
        showNotice(dialogs, title,
                   QDir::toNativeSeparators(path) + QStringLiteral(": ") + result.error);
        return QString();
    }
    const QString bandName = QLatin1String(BandName(*band));
    // With no row accepted there is no edit, so neither an empty undo step nor a changed mark is
    // left behind. Otherwise the whole image is swapped in at once, and a single undo takes back
    // every row.
    if (!result.channels.isEmpty()) {
        state.document().edit(
            Texts::tr("Import %1 channels").arg(bandName),
            [&result](CloneImage &image) { image = result.image; },
            ImageDocument::MarkChanged::Yes);
    }
    // Refusals come before the notes on rows kept otherwise than written.
    QStringList lines;
    for (const ImportRefusal &refusal : result.refusals)
        lines << refusal.text();
    lines << result.notes;
    dialogs.report(title,
                   Texts::tr("%1 stored in the %2 channels, %3 refused.")
                       .arg(rowsText(int(result.channels.size())), bandName,
                            rowsText(int(result.refusals.size()))),
                   lines);
    // The report has been shown by now; an empty return only tells the caller that the image did
    // not change.
    if (result.channels.isEmpty())
        return QString();
    return Texts::tr("Imported %1 of %2 into the %3 channels")
        .arg(rowsText(int(result.channels.size())), QFileInfo(path).fileName(), bandName);
}

void OpenBackupCommand(AppState &state, Dialogs &dialogs, const QString &backupFolder) {
    // Creates the folder if need be, so that the chooser has one to show even before the first
    // backup. An existing folder is left as it is.
    QDir().mkpath(backupFolder);
    // The chooser runs inside the open command, after its checks for open windows and unsaved
    // changes, so the list is not built when those stop it. It is called before this function
    // returns, which keeps the captured references valid.
    OpenImageFileCommand(state, dialogs, [&state, &dialogs, &backupFolder] {
        // Without an image in hand a null pointer goes to the listing, as there is nothing to
        // compare the copies with.
        const bool inHand = state.document().imagePresent();
        return dialogs.chooseBackup(backupFolder,
                                    ListBackups(backupFolder, inHand ? &state.image() : nullptr));
    });
}

void CompareWithCommand(AppState &state, Dialogs &dialogs, const QString &backupFolder) {
    const QString title = Texts::tr("Compare With");
    const QString remembered = state.document().rememberedFilePath();
    const QString folder = remembered.isEmpty() ? backupFolder : QFileInfo(remembered).path();
    const QString path = dialogs.openFileName(
        {title, Texts::tr("EEPROM File(*.eep)"), QString(), folder, QString()});
    if (path.isEmpty())
        return;
    const LoadedImage other = LoadImageFile(path);
    if (!other.image) {
        ShowMsg(dialogs, MsgFileReadError, path);
        return;
    }
    // The order matters: the file's image goes first and the one in hand second, as the summary's
    // "left" and "right" say.
    const QStringList lines = ImageDifferences(*other.image, state.image());
    const QString file = QFileInfo(path).fileName();
    // No lines means equal images, and the report is still shown to say so.
    const QString summary =
        lines.isEmpty()
            ? Texts::tr("%1 and the image in hand are the same.").arg(file)
            : Texts::tr("%1 from %2 (left) to the image in hand (right):")
                  .arg(lines.size() == 1 ? Texts::tr("1 difference")
                                         : Texts::tr("%1 differences").arg(lines.size()),
                       file);
    dialogs.report(title, summary, lines);
}
