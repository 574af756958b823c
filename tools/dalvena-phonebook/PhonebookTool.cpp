// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhonebookTool.h"
#include "resources/Ids.h"

#include "Terminal.h"
#include "app/Language.h"
#include "app/PrintableText.h"
#include "app/ResourceBundle.h"
#include "device/DeviceAddress.h"
#include "device/PhonebookSync.h"
#include "device/UsbTransport.h"
#include "phonebook/Exchange.h"
#include "phonebook/PhoneBookBackup.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"
#include "platform/DebugChannel.h"
#include "platform/SaveFile.h"
#include "platform/TerminationSignals.h"
#include "platform/UsbPrinters.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <optional>

namespace {

const char kUsage[] = "Usage: dalvena-phonebook [options] DEVICE COMMAND [ARG]";
/// The file argument that means standard input or standard output.
const QString kStdio = QStringLiteral("-");

/// What the exit codes mean, as --help lists them.
struct ExitMeaning
{
    QString codes;
    const char* meaning;
};
QList<ExitMeaning> ExitMeanings()
{
    return {
        {QString::number(kExitDone), "done"},
        {QString::number(kExitDeviceFailed),
         "the device failed: not reachable, no answer in time, an error reported, or a\n"
         "write refused or taken only in part"},
        {QString::number(kExitUsage), "a wrong command line, or a question answered no or not askable"},
        {QString::number(kExitFile), "a file, standard input or standard output could not be read or\n"
                                     "written, or a backup is damaged or holds what no device can"},
        {QString::number(kExitUnconfirmed),
         "a write the device did not confirm: it may hold the new phonebook"},
        {QString::number(kExitSource), "the address-book source failed"},
        {QStringLiteral("%1, %2").arg(kExitSignal + SIGINT).arg(kExitSignal + SIGTERM),
         "stopped by SIGINT or SIGTERM, after the printer was given back"},
    };
}

struct Options
{
    QString device;
    QString command;
    QString argument;
    QByteArray port;   ///< --port, else $DALVENA_DEVICE_PORT, else 9100
    QString usbDevice; ///< $DALVENA_USB_DEVICE: a device file standing for a queue's USB printer
    std::chrono::milliseconds timeout{20000};
    QString format;
    bool yes = false;
    bool quiet = false;
    bool json = false;

    /// The argument names standard input or output.
    [[nodiscard]] bool Stdio() const { return argument == kStdio; }
    /// The argument as messages name it.
    [[nodiscard]] QString ArgumentName() const
    {
        if (!Stdio())
            return argument;
        return command == QLatin1String("backup") || command == QLatin1String("export")
                   ? QStringLiteral("standard output")
                   : QStringLiteral("standard input");
    }
};

/// Failure of a step, with the exit code it leads to; an empty message was already shown.
struct Failure
{
    int code = kExitDone;
    QString message;
};

int Fail(const Failure& failure)
{
    if (!failure.message.isEmpty())
        terminal::Error(QStringLiteral("dalvena-phonebook: ") + failure.message);
    return failure.code;
}

Failure OutputFailure()
{
    return {kExitFile, QStringLiteral("cannot write standard output: ") + terminal::OutputError()};
}

/// The exit code for how a device job ended.
int ExitCodeFor(JobOutcome outcome)
{
    switch (outcome) {
    case JobOutcome::Success:
        return kExitDone;
    case JobOutcome::Unconfirmed:
        return kExitUnconfirmed;
    case JobOutcome::Failed:
    case JobOutcome::TimedOut:
    case JobOutcome::Unreachable:
        return kExitDeviceFailed;
    }
    return kExitDeviceFailed;
}

// ---- Devices -------------------------------------------------------------------------------

/// The address of a device named on the command line: a USB device URI, "usb:QUEUE" or a host name
/// or address. A device URI brings the USB system that lists it, $DALVENA_USB_DEVICE one that
/// stands for the queue's printer.
std::optional<DeviceAddress> AddressOf(const Options& options, const QString& device,
                                       std::unique_ptr<platform::UsbSystem>& usb)
{
    DeviceAddress address;
    if (device.startsWith(QLatin1String("usb://"))) {
        address.Transport = TransportKind::Usb;
        address.Queue = device;
        usb = std::make_unique<platform::DeviceUriUsbSystem>(device);
        return address;
    }
    if (device.startsWith(QLatin1String("usb:"))) {
        address.Transport = TransportKind::Usb;
        address.Queue = device.mid(4);
        if (address.Queue.isEmpty())
            return std::nullopt;
        if (!options.usbDevice.isEmpty())
            usb = std::make_unique<FixedUsbSystem>(address.Queue, options.usbDevice);
        return address;
    }
    address.Transport = TransportKind::Network;
    address.Host = device;
    if (!options.port.isEmpty())
        address.Port = options.port;
    return device.isEmpty() ? std::nullopt : std::optional(address);
}

/// Runs one read or write against a device; the store is read into or written from.
bool RunJob(const Options& options, const QString& device, PhoneBookStore& store, JobKind kind,
            Failure& failure)
{
    std::unique_ptr<platform::UsbSystem> usb;
    const std::optional<DeviceAddress> address = AddressOf(options, device, usb);
    if (!address) {
        failure = {kExitUsage, QStringLiteral("\"%1\" names no device").arg(device)};
        return false;
    }
    // Ctrl+C or SIGTERM ends the job here, so that the printer is given back before the tool ends.
    platform::TerminationSignals termination;
    PhonebookSync sync(store, TheAssembler(), *address, usb.get());
    sync.SetJobTimeout(options.timeout);
    terminal::Progress progress(!options.quiet && terminal::ErrorIsTerminal());
    JobOutcome outcome = JobOutcome::Failed;
    int stringId = 0;
    QEventLoop loop;
    QObject::connect(&sync, &PhonebookSync::JobEnded, &loop, [&](JobKind, JobOutcome how, int id) {
        outcome = how;
        stringId = id;
        loop.quit();
    });
    QObject::connect(&termination, &platform::TerminationSignals::Arrived, &loop, [&loop] { loop.quit(); });
    sync.Start();
    progress.Start(resources::String(kind == JobKind::Read ? IDS_READING : IDS_WRITING));
    sync.StartJob(kind);
    loop.exec();
    progress.Stop();
    sync.Shutdown(); // releases a claimed USB interface and gives the printer back to the kernel
    if (const int signal = termination.Received()) {
        failure = {kExitSignal + signal,
                   QStringLiteral("%1: interrupted by %2%3")
                       .arg(device, signal == SIGINT ? QStringLiteral("SIGINT") : QStringLiteral("SIGTERM"),
                            kind == JobKind::Write
                                ? QStringLiteral("; the device may hold part of the new phonebook")
                                : QString())};
        return false;
    }
    if (outcome == JobOutcome::Success)
        return true;
    failure = {ExitCodeFor(outcome), device + QStringLiteral(": ") + resources::String(stringId)};
    return false;
}

// ---- Files ---------------------------------------------------------------------------------

/// Writes a file, or standard output for "-".
bool SaveOrFail(const QString& path, const QByteArray& bytes, Failure& failure)
{
    if (path == kStdio) {
        if (terminal::OutBytes(bytes))
            return true;
        failure = OutputFailure();
        return false;
    }
    QString reason;
    if (platform::SaveFile(path, bytes, &reason))
        return true;
    failure = {kExitFile,
               QStringLiteral("%1: %2 (%3)").arg(path, resources::String(IDS_CANNOT_OPEN_FILE), reason)};
    return false;
}

/// The whole of a backup file, or of standard input for "-".
bool ReadInput(const Options& o, QByteArray& bytes, Failure& failure)
{
    QFile file;
    bool opened = false;
    if (o.Stdio()) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(o.argument);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (opened) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    failure = {kExitFile, QStringLiteral("%1: %2").arg(o.ArgumentName(), file.errorString())};
    return false;
}

ExchangeFormat FormatOf(const Options& options)
{
    if (options.format == QLatin1String("vcard"))
        return ExchangeFormat::VCard;
    if (options.format == QLatin1String("csv"))
        return ExchangeFormat::Csv;
    if (!options.format.isEmpty())
        return ExchangeFormat::None;
    return ExchangeFormatOfPath(options.argument);
}

// ---- The list ------------------------------------------------------------------------------

/// Columns on a terminal: wide characters take two.
int DisplayWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toStdU32String())
        width += std::max(0, ::wcwidth(static_cast<wchar_t>(c)));
    return width;
}

/// Aligned columns; each cell is made printable first, so that its width is the one shown.
QString Table(QList<QStringList> rows)
{
    for (QStringList& row : rows)
        for (QString& cell : row)
            cell = PrintableText(cell);
    QList<int> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            line += row[i];
            if (i + 1 < row.size())
                line += QString(widths[i] - DisplayWidth(row[i]), QLatin1Char(' '));
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

QStringList GroupsOf(const PhoneBookStore& store, int index)
{
    QStringList names;
    for (const GroupEntry& g : store.Groups())
        if (std::find(std::begin(g.Members), std::end(g.Members), index) != std::end(g.Members))
            names << PhoneBookStore::Text(g.Name);
    return names;
}

QList<int> MembersOf(const GroupEntry& g)
{
    QList<int> members;
    for (const std::uint8_t m : g.Members)
        if (m != 0)
            members << m;
    return members;
}

QString ListText(const PhoneBookStore& store)
{
    QList<QStringList> entries{{resources::String(IDS_COLUMN_NUMBER), resources::String(IDS_COLUMN_NAME),
                                resources::String(IDS_COLUMN_FAX_NUMBER),
                                resources::String(IDS_COLUMN_GROUP)}};
    for (const SpeedDialEntry& e : store.SpeedDials()) {
        const QStringList groups = GroupsOf(store, e.Index);
        entries << QStringList{
            QString::number(e.Index), PhoneBookStore::Text(e.Name), PhoneBookStore::Text(e.FaxNumber),
            groups.isEmpty() ? resources::String(IDS_NO_GROUP) : groups.join(QStringLiteral(", "))};
    }
    QList<QStringList> groups{{resources::String(IDS_COLUMN_NUMBER), resources::String(IDS_COLUMN_GROUP_NAME),
                               resources::String(IDS_COLUMN_MEMBERS)}};
    for (const GroupEntry& g : store.Groups()) {
        QStringList members;
        for (const int m : MembersOf(g))
            members << QString::number(m);
        groups << QStringList{QString::number(g.GroupId), PhoneBookStore::Text(g.Name),
                              members.join(QLatin1Char(' '))};
    }
    return Table(entries) + QLatin1Char('\n') + Table(groups);
}

QByteArray ListJson(const PhoneBookStore& store)
{
    QJsonArray entries;
    for (const SpeedDialEntry& e : store.SpeedDials())
        entries.append(
            QJsonObject{{QStringLiteral("number"), static_cast<int>(e.Index)},
                        {QStringLiteral("name"), PhoneBookStore::Text(e.Name)},
                        {QStringLiteral("fax"), PhoneBookStore::Text(e.FaxNumber)},
                        {QStringLiteral("groups"), QJsonArray::fromStringList(GroupsOf(store, e.Index))}});
    QJsonArray groups;
    for (const GroupEntry& g : store.Groups()) {
        QJsonArray members;
        for (const int m : MembersOf(g))
            members.append(m);
        groups.append(QJsonObject{{QStringLiteral("id"), static_cast<int>(g.GroupId)},
                                  {QStringLiteral("name"), PhoneBookStore::Text(g.Name)},
                                  {QStringLiteral("members"), members}});
    }
    const QJsonObject root{{QStringLiteral("speedDials"), entries}, {QStringLiteral("groups"), groups}};
    return EscapeJsonControls(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

// ---- Writes ask first ----------------------------------------------------------------------

/// Asks before a write; the data came from standard input when `dataOnStdin`, so the question
/// goes to the terminal itself.
bool ConfirmWrite(const Options& options, const QString& device, const PhoneBookStore& store,
                  bool dataOnStdin, Failure& failure)
{
    const QString what = QStringLiteral("replace the phonebook of %1 with %2 entries and %3 groups")
                             .arg(device)
                             .arg(store.SpeedDials().size())
                             .arg(store.Groups().size());
    if (options.yes)
        return true;
    switch (terminal::Ask(QStringLiteral("This will %1. Continue?").arg(what), dataOnStdin)) {
    case terminal::Answer::Yes:
        return true;
    case terminal::Answer::No:
        failure = {kExitUsage, QStringLiteral("nothing was written")};
        return false;
    case terminal::Answer::NoTerminal:
        break;
    }
    failure = {kExitUsage, QStringLiteral("refusing to %1 without --yes (%2)")
                               .arg(what, dataOnStdin ? QStringLiteral("no terminal to ask on")
                                                      : QStringLiteral("standard input is not a terminal"))};
    return false;
}

int WriteTo(const Options& options, const QString& device, PhoneBookStore& store, bool dataOnStdin = false)
{
    Failure failure;
    if (!ConfirmWrite(options, device, store, dataOnStdin, failure) ||
        !RunJob(options, device, store, JobKind::Write, failure))
        return Fail(failure);
    return kExitDone;
}

// ---- Commands ------------------------------------------------------------------------------

int Run(const Options& o)
{
    PhoneBookStore store;
    Failure failure;
    const QString arg = o.ArgumentName();
    if (o.command == QLatin1String("restore")) {
        QByteArray bytes;
        if (!ReadInput(o, bytes, failure))
            return Fail(failure);
        PhoneBookData data;
        QString error;
        QStringList dropped;
        if (!backup::Read(bytes, data, &error, &dropped))
            return Fail({kExitFile, QStringLiteral("%1: %2; nothing was sent").arg(arg, error)});
        for (const QString& line : dropped)
            terminal::Error(QStringLiteral("dalvena-phonebook: %1: %2").arg(arg, line));
        if (store.ReplaceAll(data) != PhoneBookStore::Result::Done)
            return Fail(
                {kExitFile, QStringLiteral("%1: too many entries or groups; nothing was sent").arg(arg)});
        return WriteTo(o, o.device, store, o.Stdio());
    }
    const bool exchange = o.command == QLatin1String("export") || o.command == QLatin1String("import");
    const ExchangeFormat format = exchange ? FormatOf(o) : ExchangeFormat::None;
    if (exchange && format == ExchangeFormat::None)
        return Fail({kExitUsage,
                     o.Stdio() ? QStringLiteral("%1 %2 needs --format vcard|csv").arg(o.command, kStdio)
                               : QStringLiteral("%1: the format is neither vCard (.vcf) nor CSV (.csv); use "
                                                "--format vcard|csv")
                                     .arg(arg)});
    QByteArray importBytes;
    if (o.command == QLatin1String("import")) {
        QFile in;
        const bool read = o.Stdio() ? in.open(stdin, QIODevice::ReadOnly) && ReadImportStream(in, importBytes)
                                    : ReadImportFile(o.argument, importBytes);
        if (!read)
            return Fail(
                {kExitFile, QStringLiteral("%1: %2").arg(arg, resources::String(IDS_CANNOT_OPEN_FILE))});
        // A refused file is told before the device is asked for anything (the refusal comes before
        // the first record).
        const ContactReadResult contacts =
            exchange::ReadContacts(importBytes, format, [](ContactRecord&&) { return false; });
        if (contacts.Refused()) {
            QString why = resources::String(contacts.RefusalId);
            for (const QString& argument : contacts.RefusalArguments)
                why = why.arg(argument);
            return Fail({kExitFile, QStringLiteral("%1: %2").arg(
                                        arg, why.replace(QLatin1Char('\n'), QLatin1Char(' ')))});
        }
    }

    if (!RunJob(o, o.device, store, JobKind::Read, failure))
        return Fail(failure);

    if (o.command == QLatin1String("list")) {
        const bool written = o.json ? terminal::OutBytes(ListJson(store)) : terminal::Out(ListText(store));
        return written ? kExitDone : Fail(OutputFailure());
    }
    if (o.command == QLatin1String("backup"))
        return SaveOrFail(o.argument, backup::Write(store.Data(), platform::ThreadCodePage()), failure)
                   ? kExitDone
                   : Fail(failure);
    if (o.command == QLatin1String("export")) {
        if (store.SpeedDials().empty())
            return Fail({kExitDone, resources::String(IDS_NOTHING_TO_EXPORT)});
        if (!SaveOrFail(o.argument, ExportBytes(store.Data(), format), failure))
            return Fail(failure);
        if (!o.quiet)
            terminal::Error(resources::String(IDS_EXPORTED));
        return kExitDone;
    }
    if (o.command == QLatin1String("copy"))
        return WriteTo(o, o.argument, store);
    // import
    const ImportResult result = ImportBytes(store, importBytes, format);
    if (result.StoreFull)
        terminal::Error(QStringLiteral("dalvena-phonebook: ") + resources::String(IDS_IMPORT_NO_FREE_NUMBER));
    if (result.Added == 0 || result.Skipped > 0 || !o.quiet)
        terminal::Error(arg + QStringLiteral(": ") +
                        resources::String(IDS_IMPORT_COUNTS)
                            .arg(result.Added)
                            .arg(result.Skipped)
                            .replace(QLatin1Char('\n'), QStringLiteral("; ")));
    if (result.Added == 0)
        return Fail({kExitDone, QStringLiteral("nothing was written")});
    return WriteTo(o, o.device, store, o.Stdio());
}

/// Reads the command line; false with the exit code when the tool should stop.
bool Parse(const QStringList& arguments, Options& o, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Back up, restore, copy, list, import and export the fax phonebook kept in a device.\n\n"
        "DEVICE is a host name or address (TCP port 9100, or --port N), usb:QUEUE for the USB\n"
        "printer of that CUPS queue, or a CUPS USB device URI (usb://Maker/Model?serial=S).\n\n"
        "Commands (FILE - is standard input or output; export - and import - need --format):\n"
        "  list                 the entries and the groups (--json: machine-readable)\n"
        "  backup FILE          read the phonebook and write FILE\n"
        "  restore FILE         replace the device's phonebook with FILE's\n"
        "  copy DEVICE2         read from DEVICE, write the same phonebook to DEVICE2\n"
        "  export FILE          write FILE.vcf or FILE.csv (or --format vcard|csv)\n"
        "  import FILE          add the entries of a vCard or CSV file, then write"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("The device's TCP port (default 9100)."), QStringLiteral("N"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QStringLiteral("Seconds to wait for the device (default 20)."),
                                     QStringLiteral("S"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("vcard or csv, for export and import."),
                                    QStringLiteral("F"));
    const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("Write without asking."));
    const QCommandLineOption quiet(QStringLiteral("quiet"), QStringLiteral("No progress line or notes."));
    const QCommandLineOption debug(QStringLiteral("debug"),
                                   QStringLiteral("Diagnostic lines on standard error."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("list: machine-readable output."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    parser.addOptions({help, version, port, timeout, format, yes, quiet, debug, json});
    parser.addPositionalArgument(QStringLiteral("DEVICE"), QStringLiteral("The device."));
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("What to do."),
                                 QStringLiteral("COMMAND [ARG]"));

    auto usage = [&](const QString& why) {
        terminal::Error(QStringLiteral("dalvena-phonebook: ") + why);
        terminal::Error(QString::fromLatin1(kUsage) + QStringLiteral(" (--help for more)"));
        exitCode = kExitUsage;
        return false;
    };
    if (!parser.parse(QStringList{QStringLiteral("dalvena-phonebook")} + arguments))
        return usage(parser.errorText());
    auto show = [&](const QString& text) {
        exitCode = terminal::Out(text) ? kExitDone : Fail(OutputFailure());
        return false;
    };
    if (parser.isSet(help)) {
        QString text = parser.helpText() + QStringLiteral("\nExit status:\n");
        for (const ExitMeaning& e : ExitMeanings())
            text += QStringLiteral("  %1  %2\n")
                        .arg(e.codes, -8)
                        .arg(QString::fromLatin1(e.meaning).replace(QLatin1Char('\n'),
                                                                    QLatin1String("\n            ")));
        return show(text);
    }
    if (parser.isSet(version))
        return show(QStringLiteral("dalvena-phonebook %1\n").arg(QStringLiteral(DALVENA_VERSION)));
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2)
        return usage(QStringLiteral("a device and a command are needed"));
    o.device = positional[0];
    o.command = positional[1];
    static const QStringList kWithArgument{QStringLiteral("backup"), QStringLiteral("restore"),
                                           QStringLiteral("copy"), QStringLiteral("export"),
                                           QStringLiteral("import")};
    const bool needsArgument = kWithArgument.contains(o.command);
    if (!needsArgument && o.command != QLatin1String("list"))
        return usage(QStringLiteral("unknown command \"%1\"").arg(o.command));
    if (positional.size() != (needsArgument ? 3 : 2))
        return usage(needsArgument ? QStringLiteral("%1 needs one argument").arg(o.command)
                                   : QStringLiteral("list takes no argument"));
    if (needsArgument)
        o.argument = positional[2];
    if (parser.isSet(port)) {
        bool ok = false;
        const int n = parser.value(port).toInt(&ok);
        if (!ok || n < 1 || n > 65535)
            return usage(QStringLiteral("--port needs a TCP port from 1 to 65535"));
        o.port = QByteArray::number(n);
    }
    if (parser.isSet(timeout)) {
        bool ok = false;
        const double s = parser.value(timeout).toDouble(&ok);
        if (!ok || s <= 0 || s > 3600)
            return usage(QStringLiteral("--timeout needs a number of seconds above 0 and up to 3600"));
        o.timeout = std::chrono::milliseconds(static_cast<long long>(s * 1000));
    }
    o.format = parser.value(format).toLower();
    if (!o.format.isEmpty() && o.format != QLatin1String("vcard") && o.format != QLatin1String("csv"))
        return usage(QStringLiteral("--format is vcard or csv"));
    o.yes = parser.isSet(yes);
    o.quiet = parser.isSet(quiet);
    o.json = parser.isSet(json);
    if (o.json && o.command != QLatin1String("list"))
        return usage(QStringLiteral("--json is for list only; %1 has no JSON output").arg(o.command));
    // Standard error stays the tool's own unless the diagnostic lines are asked for.
    platform::SetDebugChannelEnabled(parser.isSet(debug) ||
                                     qEnvironmentVariableIsSet("DALVENA_DEBUG_CHANNEL"));
    return true;
}

int RunTool(const QStringList& arguments)
{
    platform::SetDebugChannelEnabled(qEnvironmentVariableIsSet("DALVENA_DEBUG_CHANNEL"));
    Options options;
    // Where the devices are, read once; --port overrides.
    options.port = qgetenv("DALVENA_DEVICE_PORT");
    options.usbDevice = qEnvironmentVariable("DALVENA_USB_DEVICE");
    int exitCode = kExitDone;
    if (!Parse(arguments, options, exitCode))
        return exitCode;
    LoadResourceLibrary();
    return Run(options);
}

} // namespace

int RunPhonebookTool(const QStringList& arguments)
{
    int exitCode = RunTool(arguments);
    // Output that only fails when it is closed (a full disk, an NFS server) fails the run too.
    if (!terminal::FinishOutput()) {
        Fail(OutputFailure());
        if (exitCode == kExitDone)
            exitCode = kExitFile;
    }
    return exitCode;
}
