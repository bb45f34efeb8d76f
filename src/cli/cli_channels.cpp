/*
 * Lists the channels of image files as tab-separated tables, one table for each file that can be
 * read. The arguments are parsed completely before a file is opened, so a usage error prints no
 * partial listing. Each file then passes from loading through a check of its memory divide to one
 * row per channel, band by band. A file that can't be read sets the exit code but doesn't stop the
 * ones after it.
 */
#include "cli/cli.h"
#include "image/record_codec.h"
#include "text/channel_row.h"
#include "text/code_texts.h"

#include <QList>

namespace {
const char kUsage[] = "Usage: qx2480-cli channels FILE.eep... [--band vhf|uhf]\n";

struct ChannelsArguments {
    QStringList paths;
    QList<Band> bands{Band::Vhf, Band::Uhf};
};

std::optional<ChannelsArguments> parseArguments(const QStringList &arguments) {
    ChannelsArguments parsed;
    bool haveBand = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A repeated --band, or one without a value, fails this test and ends as a usage error in
        // the last branch.
        if (argument == QLatin1String("--band") && !haveBand && i + 1 < arguments.size()) {
            const std::optional<Band> band = CliBand(arguments[++i]);
            if (!band)
                return std::nullopt;
            // Replaces the default pair, so only the named band is listed.
            parsed.bands = {*band};
            haveBand = true;
        } else if (!argument.startsWith(QLatin1Char('-'))) {
            parsed.paths << argument;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.paths.isEmpty())
        return std::nullopt;
    return parsed;
}

void printBand(const CloneImage &image, Band band, QTextStream &out) {
    const int regular = RegularChannels(image, band);
    // Channels count from 1 and the last one is included. The number of regular channels goes to
    // ChannelLabel along with the channel, as the label depends on both.
    for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
        // The cells must keep the order of the title row in printFile: the band, then the label
        // and the row's texts under ChannelListTitles, then the status. A column added on one side
        // only would shift the table.
        const QStringList cells =
            QStringList{QString::fromLatin1(BandName(band)), ChannelLabel(regular, channel)} +
            ChannelRowTexts(image, band, channel) +
            QStringList{ChannelStatusText(
                int(GetChannelStatus(image, ChannelRecord(image, band, channel))))};
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
}

// One file's table; false when the file could not be read.
bool printFile(const QString &path, const QList<Band> &bands, QTextStream &out, QTextStream &err) {
    const std::optional<CloneImage> image = LoadImageForCli(path, err);
    if (!image)
        return false;
    // The titles come before the divide check, so a file with an invalid split still gives a
    // table, with no rows.
    out << (QStringList{QStringLiteral("Band")} + ChannelListTitles() +
            QStringList{QStringLiteral("Status")})
               .join(QLatin1Char('\t'))
        << '\n';
    // Record offsets follow from the divide words; with words the radio could
    // not hold they would describe no channel at all, so none is listed.
    if (!IsValidMemoryDivide(*image)) {
        err << "Warning: the memory divide words of " << path
            << " hold no valid split; no channels listed\n";
        // The file itself was read, so this counts as a success and leaves the exit code alone.
        return true;
    }
    for (Band band : bands)
        printBand(*image, band, out);
    return true;
}
}  // namespace

int CliChannels(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const std::optional<ChannelsArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        err << kUsage;
        return kCliUsageError;
    }
    int result = 0;
    for (const QString &path : parsed->paths) {
        // Printed before the file is loaded, so an unreadable file still has its mark in the
        // output when several are given.
        PrintFileHeader(out, parsed->paths, path);
        if (!printFile(path, parsed->bands, out, err))
            result = kCliFailure;
    }
    return result;
}
