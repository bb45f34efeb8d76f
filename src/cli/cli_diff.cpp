#include "cli/cli.h"
#include "text/image_diff.h"

// qx2480-cli diff: what differs between two images, by the names of their
// fields, with exit codes as diff(1) has them.

int CliDiff(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const auto option = [](const QString &argument) { return argument.startsWith('-'); };
    if (arguments.size() != 2 || std::any_of(arguments.begin(), arguments.end(), option)) {
        err << "Usage: qx2480-cli diff A.eep B.eep\n";
        return kCliUsageError;
    }
    const std::optional<CloneImage> before = LoadImageForCli(arguments[0], err);
    const std::optional<CloneImage> after = LoadImageForCli(arguments[1], err);
    // diff(1) answers trouble with 2, never with "different".
    if (!before || !after)
        return kCliUsageError;
    const QStringList lines = ImageDifferences(*before, *after);
    for (const QString &line : lines)
        out << line << '\n';
    return lines.isEmpty() ? 0 : kCliFailure;
}
