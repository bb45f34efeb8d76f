/*
 * Tests a clone cable through the link and lists the serial ports, each command turning its
 * findings into text lines and an exit code. Both check their arguments before they touch a port.
 */
#include "app/cable_report.h"
#include "app/port_failure.h"
#include "cli/cli.h"
#include "cli/cli_interrupt.h"
#include "link/cable_test.h"
#include "link/serial_ports.h"

#include <QCommandLineParser>

// qx2480-cli cable-test and ports: the help around a transfer, for a cable
// or an adapter that will not work.

int CliCableTest(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    QCommandLineParser parser;
    parser.addOption({"port", "", "DEVICE"});
    // parse() takes the first entry for the program's name, so one is put in front; without it
    // "--port" would be swallowed. Unlike process(), it reports an error by returning false and
    // doesn't end the program.
    if (!parser.parse(QStringList{"qx2480-cli"} + arguments) || parser.value("port").isEmpty() ||
        !parser.positionalArguments().isEmpty()) {
        err << "Usage: qx2480-cli cable-test --port DEVICE\n";
        return kCliUsageError;
    }
    CommLink link;
    // Needs a name to last through the test; declared after the link, it is destroyed before it.
    const CancelOnInterrupt interrupt(link);
    const CableTestResult result = TestCable(link, parser.value("port"));
    const bool echoes = result.verdict == CableTestResult::Verdict::Echoes;
    // The verdict goes to standard output only when the bytes came back, otherwise to the error
    // stream.
    for (const QString &line : CableVerdictLines(result))
        (echoes ? out : err) << line << '\n';
    if (IsMissingPort(result.openFailure))
        err << kMissingPortHint << '\n';
    return echoes ? 0 : kCliFailure;
}

int CliPorts(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    if (!arguments.isEmpty()) {
        err << "Usage: qx2480-cli ports\n";
        return kCliUsageError;
    }
    const QList<SerialPortDetails> ports = ListSerialPorts();
    // Finding no port is still a success: the note goes to the error stream and the code stays 0.
    if (ports.isEmpty())
        err << "No serial ports found.\n";
    for (const SerialPortDetails &port : ports)
        out << PortListingLines(port).join('\n') << '\n';
    return 0;
}
