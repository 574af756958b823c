// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhonebookTool.h"
#include "resources/Ids.h"

#include "Terminal.h"
#include "app/Language.h"
#include "app/LinkReason.h"
#include "app/PrintableText.h"
#include "app/ResourceBundle.h"
#include "device/DeviceAddress.h"
#include "device/PhonebookSync.h"
#include "device/UsbTransport.h"
#include "directory/CardDav.h"
#include "directory/Credentials.h"
#include "directory/Ldap.h"
#include "phonebook/Exchange.h"
#include "phonebook/PhoneBookBackup.h"
#include "phonebook/PhoneBookHistory.h"
#include "phonebook/PhoneBookStore.h"
#include "phonebook/SyncPlan.h"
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
#include <QRegularExpression>
#include <QUrl>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <optional>

namespace {

// Implements the dalvena-phonebook command line. RunPhonebookTool calls RunTool, which reads
// environment defaults, lets Parse and ParseSync check the options into one Options value and
// hands it to Run to pick the command. Commands read files, standard input, a kept history copy or
// an address book, and talk to the device through RunJob, which drives one PhonebookSync read or
// write job in a local event loop. Writes go through WriteTo, which asks first and keeps a copy of
// what the device held. Each step reports a problem as a Failure holding an exit code and a
// message, which Fail prints before the code is returned.
const char kUsage[] = "Usage: dalvena-phonebook [options] DEVICE COMMAND [ARG]";
/// The file argument that means standard input or standard output.
const QString kStdio = QStringLiteral("-");

/// What the exit codes mean, as --help lists them.
struct ExitMeaning
{
    QString codes;
    const char* meaning;
};
// The list --help prints under Exit status; the signal row names two codes, kExitSignal plus the
// signal's number, e.g. plus 2 for SIGINT and plus 15 for SIGTERM on Linux.
QList<ExitMeaning> ExitMeanings()
{
    return {
        {QString::number(kExitDone), "done"},
        {QString::number(kExitDeviceFailed),
         "the device failed: not reachable, no answer in time, an error reported, or a\n"
         "write refused or taken only in part"},
        {QString::number(kExitUsage), "a wrong command line, or a question answered no or not askable"},
        {QString::number(kExitFile), "a file, standard input or standard output could not be read or\n"
                                     "written, a backup is damaged or holds what no device can, or\n"
                                     "the copy kept before a write could not be saved"},
        {QString::number(kExitUnconfirmed),
         "a write the device did not confirm: it may hold the new phonebook"},
        {QString::number(kExitSource),
         "sync: the address book failed (its server, the user name or password,\n"
         "a certificate, or its file)"},
        {QStringLiteral("%1, %2").arg(kExitSignal + SIGINT).arg(kExitSignal + SIGTERM),
         "stopped by SIGINT or SIGTERM, after the printer was given back"},
    };
}

// Everything Parse accepts, read by Run and the command functions; the sync fields are set only
// when the command is sync.
struct Options
{
    QString device;
    QString command;
    QString argument;
    QByteArray port;   ///< --port, else $DALVENA_DEVICE_PORT, else 9100
    QString usbDevice; ///< $DALVENA_USB_DEVICE: a device file standing for a queue's USB printer
    // Twenty seconds unless --timeout replaces it, rounded up to whole milliseconds.
    std::chrono::milliseconds timeout{20000};
    // Lower-cased by Parse; once accepted it is empty, vcard or csv.
    QString format;
    bool yes = false;
    bool quiet = false;
    bool json = false;
    // sync
    bool dryRun = false;
    // Passed to PlanSync with the code page, so entries and groups the source does not list stay
    // on the device.
    bool keepUnlisted = false;
    bool allowEmpty = false;
    QString groupAttribute;
    // The CardDAV user or LDAP bind DN; when empty, access is anonymous and no password is read.
    QString user;
    QString passwordFile;
    QString caFile;
    bool allowInsecure = false;
    bool noHistory = false; ///< write without keeping what the device held
    int fromHistory = 0;    ///< restore: the kept copy (1 = the latest) in place of FILE

    /// The argument names standard input or output.
    [[nodiscard]] bool Stdio() const { return argument == kStdio; }
    /// The argument as messages name it.
    [[nodiscard]] QString ArgumentName() const
    {
        if (!Stdio())
            return argument;
        // Only backup and export write to -; for restore, import and sync it names the input.
        return command == QLatin1String("backup") || command == QLatin1String("export")
                   ? QStringLiteral("standard output")
                   : QStringLiteral("standard input");
    }
};

/// Failure of a step, with the exit code it leads to; an empty message was already shown.
struct Failure
{
    // With kExitDone and a message, Fail prints the message and the run still ends with success,
    // as export does when the device holds no entry.
    int code = kExitDone;
    QString message;
};

int Fail(const Failure& failure)
{
    // Nothing is printed for an empty message, so a step that already reported keeps its code
    // without a second line.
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
    // Every unsuccessful outcome except Unconfirmed maps to kExitDeviceFailed; Unconfirmed has its
    // own code because the device may hold the new phonebook.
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
    // Reached only by a value outside the listed outcomes.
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
    // Tested before usb: because a device URI also starts with it; the whole URI becomes the
    // queue, and the URI itself provides the USB system.
    if (device.startsWith(QLatin1String("usb://"))) {
        address.Transport = TransportKind::Usb;
        address.Queue = device;
        usb = std::make_unique<platform::DeviceUriUsbSystem>(device);
        return address;
    }
    if (device.startsWith(QLatin1String("usb:"))) {
        address.Transport = TransportKind::Usb;
        // Example: usb:Office names the queue Office, while usb: alone names no device.
        address.Queue = device.mid(4);
        if (address.Queue.isEmpty())
            return std::nullopt;
        // Without $DALVENA_USB_DEVICE, usb stays empty and RunJob passes a null USB system on.
        if (!options.usbDevice.isEmpty())
            usb = std::make_unique<FixedUsbSystem>(address.Queue, options.usbDevice);
        return address;
    }
    address.Transport = TransportKind::Network;
    address.Host = device;
    // The port from --port or $DALVENA_DEVICE_PORT; otherwise the address keeps its own default.
    if (!options.port.isEmpty())
        address.Port = options.port;
    // An empty device argument names no device.
    return device.isEmpty() ? std::nullopt : std::optional(address);
}

/// Runs one read or write against a device; the store is read into or written from.
bool RunJob(const Options& options, const QString& device, PhoneBookStore& store, JobKind kind,
            Failure& failure)
{
    // Declared before sync so that it outlives it, since sync is given only its raw pointer.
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
    // Stays Failed unless JobEnded arrives; a wait ended by a signal is handled before outcome is
    // looked at.
    JobOutcome outcome = JobOutcome::Failed;
    int stringId = 0;
    platform::LinkFailure reason;
    QEventLoop loop;
    // JobEnded records the outcome, the message id and the link failure, then ends the wait.
    QObject::connect(&sync, &PhonebookSync::JobEnded, &loop,
                     [&](JobKind, JobOutcome how, int id, const platform::LinkFailure& why) {
                         outcome = how;
                         stringId = id;
                         reason = why;
                         loop.quit();
                     });
    // A signal ends the wait too, without setting an outcome.
    QObject::connect(&termination, &platform::TerminationSignals::Arrived, &loop, [&loop] { loop.quit(); });
    sync.Start();
    progress.Start(resources::String(kind == JobKind::Read ? IDS_READING : IDS_WRITING));
    sync.StartJob(kind);
    // Returns on whichever comes first, JobEnded or a termination signal.
    loop.exec();
    progress.Stop();
    sync.Shutdown(); // releases a claimed USB interface and gives the printer back to the kernel
    // A signal wins over any outcome: the exit code is kExitSignal plus the signal's number, and
    // an interrupted write warns that part of it may have arrived.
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
    // The reason replaces "cannot be reached, check the cable", which it makes precise; after a
    // closed link it follows the outcome, which says what the device may hold.
    const QString why = LinkReasonText(reason);
    QString text = resources::String(stringId);
    // Example: an unreachable device with a link reason prints only the reason; a failed write
    // with a reason prints the message id's text, a space, then the reason.
    if (outcome == JobOutcome::Unreachable && !why.isEmpty())
        text = why;
    else if (!why.isEmpty())
        text += QLatin1Char(' ') + why;
    // The code comes from ExitCodeFor; the message starts with the device as it was named.
    failure = {ExitCodeFor(outcome), device + QStringLiteral(": ") + text};
    return false;
}

// ---- Files ---------------------------------------------------------------------------------

/// Writes a file, or standard output for "-".
bool SaveOrFail(const QString& path, const QByteArray& bytes, Failure& failure)
{
    // For - the bytes go to standard output, and a failure there is reported as an output failure.
    if (path == kStdio) {
        if (terminal::OutData(bytes))
            return true;
        failure = OutputFailure();
        return false;
    }
    QString reason;
    // On failure, platform::SaveFile fills reason; the message joins the path, the localized
    // cannot-open text and that reason.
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
        // For - the QFile wraps the process's standard input.
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(o.argument);
        opened = file.open(QIODevice::ReadOnly);
    }
    QString error;
    if (opened && backup::ReadBytes(file, bytes, &error))
        return true;
    // When the open failed, its error text replaces the empty one; an error from ReadBytes is kept
    // as it is.
    if (!opened)
        error = file.errorString();
    // The message names the file, or standard input for -, and states that nothing went to the
    // device.
    failure = {kExitFile, QStringLiteral("%1: %2; nothing was sent").arg(o.ArgumentName(), error)};
    return false;
}

ExchangeFormat FormatOf(const Options& options)
{
    // An explicit --format wins over the file's name; Parse has already limited it to vcard or
    // csv.
    if (options.format == QLatin1String("vcard"))
        return ExchangeFormat::VCard;
    if (options.format == QLatin1String("csv"))
        return ExchangeFormat::Csv;
    if (!options.format.isEmpty())
        return ExchangeFormat::None;
    // Without --format the kind follows the argument's name, such as a .vcf or .csv path.
    return ExchangeFormatOfPath(options.argument);
}

/// Why a contact file was refused, on one line.
QString RefusalText(const ContactReadResult& contacts)
{
    // The refusal text's placeholders are filled in order, one arg() per argument, since
    // QString::arg replaces the lowest-numbered placeholder left; line breaks become spaces so the
    // message stays on one line.
    QString why = resources::String(contacts.RefusalId);
    for (const QString& argument : contacts.RefusalArguments)
        why = why.arg(argument);
    return why.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// ---- The list ------------------------------------------------------------------------------

/// Columns on a terminal: wide characters take two.
int DisplayWidth(const QString& text)
{
    int width = 0;
    // wcwidth gives -1 for a character it cannot print, which counts as zero, and its answer
    // follows the process's locale; e.g. Ab is two columns, and so is one double-width ideograph.
    for (const char32_t c : text.toStdU32String())
        width += std::max(0, ::wcwidth(static_cast<wchar_t>(c)));
    return width;
}

/// Aligned columns; each cell is made printable first, so that its width is the one shown.
QString Table(QList<QStringList> rows)
{
    // Rows arrive by value and are made printable first, so widths are measured on what is shown.
    for (QStringList& row : rows)
        for (QString& cell : row)
            cell = PrintableText(cell);
    QList<int> widths;
    // Rows may differ in length; each column is as wide as its widest cell.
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
    // A group lists its members in fixed slots; a speed dial belongs to every group whose slots
    // hold its index.
    for (const GroupEntry& g : store.Groups())
        if (std::find(std::begin(g.Members), std::end(g.Members), index) != std::end(g.Members))
            names << PhoneBookStore::Text(g.Name);
    return names;
}

QList<int> MembersOf(const GroupEntry& g)
{
    QList<int> members;
    // A zero slot is empty and is left out.
    for (const std::uint8_t m : g.Members)
        if (m != 0)
            members << m;
    return members;
}

QString ListText(const PhoneBookStore& store)
{
    // First table: one row per speed dial, where an entry in no group shows the no-group text.
    QList<QStringList> entries{{resources::String(IDS_COLUMN_NUMBER), resources::String(IDS_COLUMN_NAME),
                                resources::String(IDS_COLUMN_FAX_NUMBER),
                                resources::String(IDS_COLUMN_GROUP)}};
    for (const SpeedDialEntry& e : store.SpeedDials()) {
        const QStringList groups = GroupsOf(store, e.Index);
        entries << QStringList{
            QString::number(e.Index), PhoneBookStore::Text(e.Name), PhoneBookStore::Text(e.FaxNumber),
            groups.isEmpty() ? resources::String(IDS_NO_GROUP) : groups.join(QStringLiteral(", "))};
    }
    // Second table: one row per group with its members' numbers separated by spaces; a blank line
    // separates the two tables.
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
    // Each entry lists its groups by name, and each group lists its members by number as JSON
    // integers.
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
    // Built before the --yes check because the refusal message below uses it too.
    const QString what = QStringLiteral("replace the phonebook of %1 with %2 entries and %3 groups")
                             .arg(device)
                             .arg(store.SpeedDials().size())
                             .arg(store.Groups().size());
    if (options.yes)
        return true;
    // With dataOnStdin the question goes to the terminal itself, since standard input holds the
    // data.
    switch (terminal::Ask(QStringLiteral("This will %1. Continue?").arg(what), dataOnStdin)) {
    case terminal::Answer::Yes:
        return true;
    case terminal::Answer::No:
        // A no ends the run with the usage code, before any device is contacted.
        failure = {kExitUsage, QStringLiteral("nothing was written")};
        return false;
    case terminal::Answer::NoTerminal:
        break;
    }
    // Reached when no answer can be had; the reason says why asking was impossible.
    failure = {kExitUsage, QStringLiteral("refusing to %1 without --yes (%2)")
                               .arg(what, dataOnStdin ? QStringLiteral("no terminal to ask on")
                                                      : QStringLiteral("standard input is not a terminal"))};
    return false;
}

// ---- The kept history ---------------------------------------------------------------------

/// The history's name of a device named on the command line; empty when it names none.
QString HistoryNameOf(const Options& options, const QString& device)
{
    // The address is built only to find its name; a USB system it may create is dropped at return.
    std::unique_ptr<platform::UsbSystem> usb;
    const std::optional<DeviceAddress> address = AddressOf(options, device, usb);
    return address ? HistoryName(*address) : QString();
}

const QString kWithoutHistory = QStringLiteral("--no-history writes without keeping one");

/// Reads what a device holds before it is written, so that the write can be undone.
bool ReadBeforeWrite(const Options& options, const QString& device, PhoneBookData& held, Failure& failure)
{
    PhoneBookStore target;
    if (!RunJob(options, device, target, JobKind::Read, failure)) {
        // An interrupted read keeps its own message. Otherwise the device's failure is printed at
        // once and the message is replaced, so the caller's Fail adds a line saying nothing was
        // written; the read's exit code stays.
        if (failure.code < kExitSignal) {
            Fail(failure);
            failure.message =
                QStringLiteral("nothing was written: the phonebook of %1 is read first to keep a "
                               "copy (%2)")
                    .arg(device, kWithoutHistory);
        }
        return false;
    }
    held = target.Data();
    return true;
}

bool KeepCopy(const Options& options, const QString& device, const PhoneBookData& held, Failure& failure)
{
    QString reason;
    // Saved under the device's history name with the current thread's code page; when this fails
    // no write is attempted.
    if (history::Save(HistoryNameOf(options, device), held, platform::ThreadCodePage(), &reason))
        return true;
    failure = {kExitFile,
               QStringLiteral("cannot keep a copy of the phonebook of %1 (%2); nothing was sent (%3)")
                   .arg(device, reason, kWithoutHistory)};
    return false;
}

/// Writes the store to a device after asking. What the device held is kept in its history first:
/// `held` when the command read it anyway, else the device is read now; --no-history skips both.
int WriteTo(const Options& options, const QString& device, PhoneBookStore& store, bool dataOnStdin = false,
            const PhoneBookData* held = nullptr)
{
    Failure failure;
    // Asked first: a refusal, or a script without --yes, contacts no device.
    if (!ConfirmWrite(options, device, store, dataOnStdin, failure))
        return Fail(failure);
    std::optional<PhoneBookData> before;
    // --no-history leaves before empty: the device is not read first and no copy is kept.
    if (!options.noHistory) {
        // held, when given, is what the caller already read from this device, so it is not read
        // twice; otherwise it is read now. E.g. copy passes none, so DEVICE2 is read before it is
        // overwritten.
        before = held ? *held : PhoneBookData();
        if (!held && !ReadBeforeWrite(options, device, *before, failure))
            return Fail(failure);
    }
    // The copy is saved before the write starts; if saving fails, the write job never runs.
    if ((before && !KeepCopy(options, device, *before, failure)) ||
        !RunJob(options, device, store, JobKind::Write, failure))
        return Fail(failure);
    return kExitDone;
}

// ---- Sync ----------------------------------------------------------------------------------

enum class SourceKind { File, CardDav, Ldap, Unknown };

SourceKind SourceKindOf(const QString& source)
{
    const QString scheme = QUrl(source).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return SourceKind::CardDav;
    if (scheme == QLatin1String("ldap") || scheme == QLatin1String("ldaps"))
        return SourceKind::Ldap;
    // Any other "scheme://" is a URL we cannot read, not a file name.
    static const QRegularExpression otherUrl(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return otherUrl.match(source).hasMatch() ? SourceKind::Unknown : SourceKind::File;
}

/// The contacts of the file SOURCE as the import reads them.
bool ReadSourceFile(const Options& o, QList<ContactRecord>& records, Failure& failure)
{
    QByteArray bytes;
    QFile in;
    // Read the same way as an import's input, but a failure here is a source failure rather than a
    // file failure.
    const bool read = o.Stdio() ? in.open(stdin, QIODevice::ReadOnly) && ReadImportStream(in, bytes)
                                : ReadImportFile(o.argument, bytes);
    if (!read) {
        failure = {kExitSource,
                   QStringLiteral("%1: %2").arg(o.ArgumentName(), resources::String(IDS_CANNOT_OPEN_FILE))};
        return false;
    }
    // The whole file is parsed now; a refusal fails the sync before the device is contacted.
    ContactReadResult contacts = exchange::ReadContacts(bytes, FormatOf(o));
    if (contacts.Refused()) {
        failure = {kExitSource, QStringLiteral("%1: %2").arg(o.ArgumentName(), RefusalText(contacts))};
        return false;
    }
    records = std::move(contacts.Records);
    return true;
}

/// The contacts of a CardDAV address book or an LDAP directory.
bool FetchSource(const Options& o, SourceKind kind, QList<ContactRecord>& records, Failure& failure)
{
    directory::SourceOptions source;
    source.User = o.user;
    source.CaFile = o.caFile;
    source.AllowInsecure = o.allowInsecure;
    source.GroupAttribute = o.groupAttribute;
    // An LDAP URL without a scope searches the subtree below its base.
    source.SubtreeByDefault = true;
    QString error;
    // A password is read only for a named user, from --password-file or by the URL's host;
    // anonymous access reads none.
    if (!o.user.isEmpty() &&
        !directory::ReadPassword(o.user, o.passwordFile, QUrl(o.argument).host(), source.Password, &error)) {
        failure = {kExitSource, error};
        return false;
    }
    terminal::Progress progress(!o.quiet && terminal::ErrorIsTerminal());
    progress.Start(QStringLiteral("Reading the address book"));
    bool fetched = false;
    if (kind == SourceKind::CardDav) {
        directory::CardDavResult result;
        fetched = directory::FetchCardDav(QUrl(o.argument), source, result, &error);
        // Card by card: a broken card cannot take the next one with it.
        for (const QByteArray& card : result.Cards)
            records << exchange::ReadContacts(card, ExchangeFormat::VCard).Records;
    } else {
        std::vector<ContactRecord> found;
        fetched = directory::FetchLdap(o.argument, source, found, &error);
        // LDAP contacts arrive in a std::vector and are moved into the QList.
        for (ContactRecord& contact : found)
            records << std::move(contact);
    }
    progress.Stop();
    // On a failed fetch the error becomes a source failure and the caller stops on false.
    if (!fetched)
        failure = {kExitSource, error};
    return fetched;
}

/// The source's contacts as the device would store them.
bool ReadSource(const Options& o, std::vector<ContactRecord>& contacts, Failure& failure)
{
    // Unknown never reaches this point because ParseSync refuses it, so anything that is not a
    // file is fetched.
    const SourceKind kind = SourceKindOf(o.argument);
    QList<ContactRecord> records;
    if (!(kind == SourceKind::File ? ReadSourceFile(o, records, failure)
                                   : FetchSource(o, kind, records, failure)))
        return false;
    contacts.reserve(static_cast<std::size_t>(records.size()));
    for (const ContactRecord& record : records)
        contacts.push_back(FilteredContact(record));
    return true;
}

QString SyncReportText(const syncplan::Report& report)
{
    QList<QStringList> rows;
    // One table row per added, updated and removed entry, in that order: what happened, number,
    // name, fax.
    auto add = [&rows](const char* what, const std::vector<syncplan::Entry>& entries) {
        for (const syncplan::Entry& e : entries)
            rows << QStringList{QString::fromLatin1(what), QString::number(e.Number), e.Name, e.Fax};
    };
    add("added", report.Added);
    add("updated", report.Updated);
    add("removed", report.Removed);
    QString text = Table(rows);
    // Counts the entries left as they were.
    text += QStringLiteral("kept unchanged: %1\n").arg(report.Kept);
    // Each name on its own is made printable: a line break in a device's group name must not
    // start a line of the report.
    auto groups = [&text](const char* what, const QStringList& names) {
        QStringList shown;
        for (const QString& name : names)
            shown << PrintableText(name);
        if (!shown.isEmpty())
            text +=
                QStringLiteral("groups %1: %2\n").arg(QLatin1String(what), shown.join(QStringLiteral(", ")));
    };
    groups("added", report.GroupsAdded);
    groups("updated", report.GroupsUpdated);
    groups("removed", report.GroupsRemoved);
    // Each skipped contact gets a line with its name and syncplan's reason text.
    for (const syncplan::Skip& skip : report.Skipped)
        text += QStringLiteral("skipped: %1 (%2)\n")
                    .arg(PrintableText(skip.Name), PrintableText(syncplan::ReasonText(skip)));
    return text;
}

// Reads the source, then the device, plans the new phonebook from both, reports the plan, and
// writes it only when it changes something and --dry-run is absent.
int Sync(const Options& o)
{
    Failure failure;
    std::vector<ContactRecord> contacts;
    // The source first: when it fails the device is not even asked.
    if (!ReadSource(o, contacts, failure))
        return Fail(failure);
    PhoneBookStore store;
    // The device is read once; what it held is the plan's base and later the history copy.
    if (!RunJob(o, o.device, store, JobKind::Read, failure))
        return Fail(failure);
    const PhoneBookData held = store.Data();
    const int codePage = platform::ThreadCodePage();
    // Plans from what the device held and the source's contacts, with --keep-unlisted and the
    // thread's code page.
    syncplan::Plan plan = syncplan::PlanSync(held, contacts, {o.keepUnlisted, codePage});
    const syncplan::Report& report = plan.Summary;
    // An empty address book, a wrong filter or a file without fax numbers looks like a source
    // that lists nothing: emptying the device is asked for, never inferred.
    if (plan.Target.SpeedDials.empty() && plan.Target.Groups.empty() && report.Changed() && !o.allowEmpty)
        return Fail(
            {kExitSource, QStringLiteral("%1 gives no contact with a fax number and a name: the sync would "
                                         "empty the phonebook of %2; nothing was written (--allow-empty "
                                         "empties it)")
                              .arg(o.ArgumentName(), o.device)});
    // The report is printed before any write, on a dry run too; with --json it is the only text on
    // standard output.
    const bool shown = o.json
                           ? terminal::OutData(EscapeJsonControls(
                                 QJsonDocument(syncplan::ReportJson(report)).toJson(QJsonDocument::Indented)))
                           : terminal::Out(SyncReportText(report));
    if (!shown)
        return Fail(OutputFailure());
    // No change: nothing is written and no history copy is kept.
    if (!report.Changed()) {
        if (!o.quiet && !o.json)
            terminal::Error(
                QStringLiteral("%1 already holds the address book's contacts: nothing was written")
                    .arg(o.device));
        return kExitDone;
    }
    if (o.dryRun) {
        if (!o.quiet && !o.json)
            terminal::Error(QStringLiteral("dry run: nothing was written"));
        return kExitDone;
    }
    // store still holds the device's data; ReplaceAll swaps in the planned phonebook and refuses
    // one that does not fit.
    if (store.ReplaceAll(plan.Target) != PhoneBookStore::Result::Done)
        return Fail({kExitSource,
                     QStringLiteral("the planned phonebook does not fit a device; nothing was written")});
    // held is passed so WriteTo keeps it as the history copy without reading the device again; a
    // source read from standard input sends the question to the terminal.
    return WriteTo(o, o.device, store, o.Stdio(), &held);
}

/// The bytes of kept copy `number` of a device, and the copy's path for messages.
bool ReadHistoryCopy(const Options& options, QByteArray& bytes, QString& path, Failure& failure)
{
    // Parse guarantees that fromHistory is at least 1 whenever this runs.
    const QString name = HistoryNameOf(options, options.device);
    if (name.isEmpty()) {
        failure = {kExitUsage, QStringLiteral("\"%1\" names no device").arg(options.device)};
        return false;
    }
    // Copies come newest first, so copy N sits at index N - 1; e.g. with 3 kept, --from-history 4
    // is refused with copies 1 to 3 named.
    const std::vector<history::Copy> copies = history::List(name);
    if (options.fromHistory > static_cast<int>(copies.size())) {
        failure = {kExitUsage, copies.empty()
                                   ? QStringLiteral("no phonebook of %1 is kept").arg(options.device)
                                   : QStringLiteral("there is no copy %1 of %2: copies 1 to %3 are kept")
                                         .arg(options.fromHistory)
                                         .arg(options.device)
                                         .arg(copies.size())};
        return false;
    }
    path = copies[static_cast<std::size_t>(options.fromHistory - 1)].Path;
    QFile file(path);
    QString error;
    if (file.open(QIODevice::ReadOnly) && backup::ReadBytes(file, bytes, &error))
        return true;
    // isOpen separates an open failure, whose text replaces the empty error, from a read or format
    // error.
    if (!file.isOpen())
        error = file.errorString();
    failure = {kExitFile, QStringLiteral("%1: %2; nothing was sent").arg(path, error)};
    return false;
}

/// The device's kept copies, newest first.
int ListHistory(const Options& options)
{
    const QString name = HistoryNameOf(options, options.device);
    if (name.isEmpty())
        return Fail({kExitUsage, QStringLiteral("\"%1\" names no device").arg(options.device)});
    const std::vector<history::Copy> copies = history::List(name);
    // JSON times are ISO with milliseconds; the table shows seconds.
    const auto time = [](const history::Copy& c) { return c.Time.toString(Qt::ISODateWithMs); };
    if (options.json) {
        QJsonArray list;
        // Numbers count from 1 in the same newest-first order that restore --from-history uses.
        int number = 0;
        for (const history::Copy& c : copies) {
            QJsonObject copy{{QStringLiteral("number"), ++number},
                             {QStringLiteral("time"), time(c)},
                             {QStringLiteral("path"), c.Path}};
            // A damaged copy gets its error in place of the entry and group counts.
            if (c.Error.isEmpty()) {
                copy.insert(QStringLiteral("entries"), c.Entries);
                copy.insert(QStringLiteral("groups"), c.Groups);
            } else {
                copy.insert(QStringLiteral("error"), c.Error);
            }
            list.append(copy);
        }
        const QJsonObject root{{QStringLiteral("folder"), history::DeviceFolder(name)},
                               {QStringLiteral("copies"), list}};
        return terminal::OutData(EscapeJsonControls(QJsonDocument(root).toJson(QJsonDocument::Indented)))
                   ? kExitDone
                   : Fail(OutputFailure());
    }
    // Having no copy is not a failure: the message goes to standard error and the run ends done.
    if (copies.empty()) {
        terminal::Error(QStringLiteral("%1: no phonebook of this device is kept (%2)")
                            .arg(options.device, history::DeviceFolder(name)));
        return kExitDone;
    }
    QList<QStringList> rows{{QStringLiteral("Copy"), QStringLiteral("Saved (UTC)"), QStringLiteral("Entries"),
                             QStringLiteral("Groups")}};
    int number = 0;
    for (const history::Copy& c : copies) {
        QStringList row{QString::number(++number), c.Time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
        if (c.Error.isEmpty())
            row << QString::number(c.Entries) << QString::number(c.Groups);
        else
            row << QStringLiteral("damaged: ") + c.Error;
        rows << row;
    }
    if (!terminal::Out(Table(rows)))
        return Fail(OutputFailure());
    // The restore hint goes to standard error, so standard output holds only the table.
    if (!options.quiet)
        terminal::Error(QStringLiteral("kept in %1; restore one with: dalvena-phonebook %2 restore "
                                       "--from-history NUMBER")
                            .arg(history::DeviceFolder(name), options.device));
    return kExitDone;
}

// ---- Commands ------------------------------------------------------------------------------

int Run(const Options& o)
{
    // sync and history are dispatched before the device read below that the other commands share.
    if (o.command == QLatin1String("sync"))
        return Sync(o);
    PhoneBookStore store;
    Failure failure;
    const QString arg = o.ArgumentName();
    if (o.command == QLatin1String("history"))
        return ListHistory(o);
    // restore takes its bytes from a kept copy or from FILE; source names whichever it was in
    // messages.
    if (o.command == QLatin1String("restore")) {
        QByteArray bytes;
        QString source = arg;
        if (!(o.fromHistory > 0 ? ReadHistoryCopy(o, bytes, source, failure) : ReadInput(o, bytes, failure)))
            return Fail(failure);
        PhoneBookData data;
        QString error;
        QStringList dropped;
        // Lines the backup could not carry over are printed as warnings and the restore goes on.
        if (!backup::Read(bytes, data, &error, &dropped))
            return Fail({kExitFile, QStringLiteral("%1: %2; nothing was sent").arg(source, error)});
        for (const QString& line : dropped)
            terminal::Error(QStringLiteral("dalvena-phonebook: %1: %2").arg(source, line));
        // Too many entries or groups are refused before any device is contacted.
        if (store.ReplaceAll(data) != PhoneBookStore::Result::Done)
            return Fail(
                {kExitFile, QStringLiteral("%1: too many entries or groups; nothing was sent").arg(source)});
        // No held data here, so WriteTo reads the device first to keep its copy.
        return WriteTo(o, o.device, store, o.Stdio());
    }
    const bool exchange = o.command == QLatin1String("export") || o.command == QLatin1String("import");
    const ExchangeFormat format = exchange ? FormatOf(o) : ExchangeFormat::None;
    // export and import both need a format, from --format or from the file's name.
    if (exchange && format == ExchangeFormat::None)
        return Fail({kExitUsage,
                     o.Stdio() ? QStringLiteral("%1 %2 needs --format vcard|csv").arg(o.command, kStdio)
                               : QStringLiteral("%1: the format is neither vCard (.vcf) nor CSV (.csv); use "
                                                "--format vcard|csv")
                                     .arg(arg)});
    QByteArray importBytes;
    if (o.command == QLatin1String("import")) {
        QFile in;
        // The import file is read before the device and kept in importBytes for ImportBytes after
        // the read.
        const bool read = o.Stdio() ? in.open(stdin, QIODevice::ReadOnly) && ReadImportStream(in, importBytes)
                                    : ReadImportFile(o.argument, importBytes);
        if (!read)
            return Fail(
                {kExitFile, QStringLiteral("%1: %2").arg(arg, resources::String(IDS_CANNOT_OPEN_FILE))});
        // A refused file is told before the device is asked for anything (the refusal comes before
        // the first record).
        const ContactReadResult contacts =
            exchange::ReadContacts(importBytes, format, [](ContactRecord&&) { return false; });
        if (contacts.Refused())
            return Fail({kExitFile, QStringLiteral("%1: %2").arg(arg, RefusalText(contacts))});
    }

    // Every remaining command starts by reading the device named first.
    if (!RunJob(o, o.device, store, JobKind::Read, failure))
        return Fail(failure);

    if (o.command == QLatin1String("list")) {
        const bool written = o.json ? terminal::OutData(ListJson(store)) : terminal::Out(ListText(store));
        return written ? kExitDone : Fail(OutputFailure());
    }
    // The backup is written with the thread's code page, as history copies are.
    if (o.command == QLatin1String("backup"))
        return SaveOrFail(o.argument, backup::Write(store.Data(), platform::ThreadCodePage()), failure)
                   ? kExitDone
                   : Fail(failure);
    if (o.command == QLatin1String("export")) {
        // An empty device is not an error: the text is shown and the exit code stays done.
        if (store.SpeedDials().empty())
            return Fail({kExitDone, resources::String(IDS_NOTHING_TO_EXPORT)});
        if (!SaveOrFail(o.argument, ExportBytes(store.Data(), format), failure))
            return Fail(failure);
        if (!o.quiet)
            terminal::Error(resources::String(IDS_EXPORTED));
        return kExitDone;
    }
    // copy writes the phonebook read from DEVICE to the device named by the argument.
    if (o.command == QLatin1String("copy"))
        return WriteTo(o, o.argument, store);
    // import
    const PhoneBookData held = store.Data();
    const ImportResult result = ImportBytes(store, importBytes, format);
    if (result.StoreFull)
        terminal::Error(QStringLiteral("dalvena-phonebook: ") + resources::String(IDS_IMPORT_NO_FREE_NUMBER));
    // Counts are shown unless --quiet, and always when nothing was added or something was skipped;
    // e.g. 3 added and 0 skipped with --quiet prints nothing.
    if (result.Added == 0 || result.Skipped > 0 || !o.quiet)
        terminal::Error(arg + QStringLiteral(": ") +
                        resources::String(IDS_IMPORT_COUNTS)
                            .arg(result.Added)
                            .arg(result.Skipped)
                            .replace(QLatin1Char('\n'), QStringLiteral("; ")));
    // Nothing added: the run ends done after saying nothing was written.
    if (result.Added == 0)
        return Fail({kExitDone, QStringLiteral("nothing was written")});
    return WriteTo(o, o.device, store, o.Stdio(), &held);
}

/// Reads the options of sync: they are refused with any other command, and where SOURCE has no
/// use for them.
template <typename Usage>
bool ParseSync(const QCommandLineParser& parser, const QList<QCommandLineOption>& options, Options& o,
               const Usage& usage)
{
    // options must come in the order Parse passes them: dry-run, keep-unlisted, allow-empty, then
    // the five server options from index 3 (group-attribute, user, password-file, ca-file,
    // allow-insecure).
    const bool sync = o.command == QLatin1String("sync");
    // Any of them set with another command is a usage error.
    for (const QCommandLineOption& option : options)
        if (!sync && parser.isSet(option))
            return usage(QStringLiteral("--%1 is for sync only").arg(option.names().constFirst()));
    if (!sync)
        return true;
    o.dryRun = parser.isSet(options[0]);
    o.keepUnlisted = parser.isSet(options[1]);
    o.allowEmpty = parser.isSet(options[2]);
    // From here on the options are for a server only.
    o.groupAttribute = parser.value(options[3]);
    o.user = parser.value(options[4]);
    o.passwordFile = parser.value(options[5]);
    o.caFile = parser.value(options[6]);
    o.allowInsecure = parser.isSet(options[7]);
    // Reads o.argument and o.format, so Parse sets both before calling this.
    const SourceKind kind = SourceKindOf(o.argument);
    if (kind == SourceKind::Unknown)
        return usage(QStringLiteral("sync reads a CardDAV URL (http://, https://), an LDAP URL (ldap://, "
                                    "ldaps://) or a vCard or CSV file"));
    if (kind == SourceKind::File) {
        // Index 3 onward are server options, and a file source takes none of them.
        for (int i = 3; i < options.size(); ++i)
            if (parser.isSet(options[i]))
                return usage(QStringLiteral("--%1 is for an address book on a server, not a file")
                                 .arg(options[i].names().constFirst()));
        if (FormatOf(o) == ExchangeFormat::None)
            return usage(o.Stdio()
                             ? QStringLiteral("sync - needs --format vcard|csv")
                             : QStringLiteral("%1: the format is neither vCard (.vcf) nor CSV (.csv); use "
                                              "--format vcard|csv")
                                   .arg(o.argument));
        return true;
    }
    if (!o.format.isEmpty())
        return usage(QStringLiteral("--format is for a file, not an address book on a server"));
    // Groups come from an attribute only for LDAP.
    if (kind != SourceKind::Ldap && parser.isSet(options[3]))
        return usage(
            QStringLiteral("--group-attribute is for LDAP; CardDAV groups are the cards' categories"));
    if (!o.passwordFile.isEmpty() && o.user.isEmpty())
        return usage(QStringLiteral("--password-file needs --user"));
    // A password never comes from the command line, where other users can read it.
    if (!QUrl(o.argument).password().isEmpty())
        return usage(QStringLiteral("the URL holds a password: give --user, and the password in "
                                    "--password-file or ~/.netrc"));
    return true;
}

/// Reads the command line; false with the exit code when the tool should stop.
bool Parse(const QStringList& arguments, Options& o, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Back up, restore, copy, list, import, export and sync the fax phonebook kept in a device.\n\n"
        "DEVICE is a host name or address (TCP port 9100, or --port N), usb:QUEUE for the USB\n"
        "printer of that CUPS queue, or a CUPS USB device URI (usb://Maker/Model?serial=S).\n\n"
        "Commands (FILE - is standard input or output; export - and import - need --format):\n"
        "  list                 the entries and the groups (--json: machine-readable)\n"
        "  backup FILE          read the phonebook and write FILE\n"
        "  restore FILE         replace the device's phonebook with FILE's\n"
        "  restore --from-history N\n"
        "                       replace it with kept copy N (1 = the latest)\n"
        "  history              the copies kept before each write (--json: machine-readable)\n"
        "  copy DEVICE2         read from DEVICE, write the same phonebook to DEVICE2\n"
        "  export FILE          write FILE.vcf or FILE.csv (or --format vcard|csv)\n"
        "  import FILE          add the entries of a vCard or CSV file, then write\n"
        "  sync SOURCE          make the phonebook hold the fax contacts of an address book:\n"
        "                       a CardDAV URL (http://, https://), an LDAP URL (ldap://,\n"
        "                       ldaps://; no scope searches the subtree) or a vCard or CSV\n"
        "                       file; writes only when something changes\n\n"
        "Before any write, what the device held is kept in\n"
        "$XDG_DATA_HOME/dalvena/history/<device>/ (the last 20 copies)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("The device's TCP port (default 9100)."), QStringLiteral("N"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QStringLiteral("Seconds to wait for the device (default 20)."),
                                     QStringLiteral("S"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("vcard or csv, for export, import and sync."),
                                    QStringLiteral("F"));
    const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("Write without asking."));
    const QCommandLineOption quiet(QStringLiteral("quiet"), QStringLiteral("No progress line or notes."));
    const QCommandLineOption debug(QStringLiteral("debug"),
                                   QStringLiteral("Diagnostic lines on standard error."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("list, sync, history: machine-readable output."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QStringLiteral("sync: show what would change, write nothing."));
    const QCommandLineOption keepUnlisted(
        QStringLiteral("keep-unlisted"),
        QStringLiteral("sync: keep entries and groups the address book does not list."));
    const QCommandLineOption allowEmpty(
        QStringLiteral("allow-empty"),
        QStringLiteral("sync: empty the phonebook when the address book gives no fax contact."));
    const QCommandLineOption groupAttribute(
        QStringLiteral("group-attribute"),
        QStringLiteral("sync from LDAP: the attribute that names a contact's groups."),
        QStringLiteral("ATTR"));
    const QCommandLineOption user(
        QStringLiteral("user"),
        QStringLiteral("sync: the CardDAV user or LDAP bind DN (default: anonymous)."),
        QStringLiteral("NAME"));
    const QCommandLineOption passwordFile(
        QStringLiteral("password-file"),
        QStringLiteral("sync: the password's file, readable by its owner only (default: ~/.netrc)."),
        QStringLiteral("FILE"));
    const QCommandLineOption caFile(
        QStringLiteral("ca-file"), QStringLiteral("sync: trust the certification authorities of FILE (PEM)."),
        QStringLiteral("FILE"));
    const QCommandLineOption allowInsecure(
        QStringLiteral("allow-insecure"),
        QStringLiteral("sync: send the password over an unencrypted link to another host."));
    const QCommandLineOption noHistory(QStringLiteral("no-history"),
                                       QStringLiteral("Write without keeping what the device held."));
    const QCommandLineOption fromHistory(QStringLiteral("from-history"),
                                         QStringLiteral("restore: kept copy N in place of FILE."),
                                         QStringLiteral("N"));
    // Every option must be registered here; ParseSync gets its own list of the sync ones.
    parser.addOptions({help, version, port, timeout, format, yes, quiet, debug, json, noHistory, fromHistory,
                       dryRun, keepUnlisted, allowEmpty, groupAttribute, user, passwordFile, caFile,
                       allowInsecure});
    parser.addPositionalArgument(QStringLiteral("DEVICE"), QStringLiteral("The device."));
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("What to do."),
                                 QStringLiteral("COMMAND [ARG]"));

    // Prints the reason and the short usage, sets kExitUsage and returns false, so a check can
    // return usage(...) directly.
    auto usage = [&](const QString& why) {
        terminal::Error(QStringLiteral("dalvena-phonebook: ") + why);
        terminal::Error(QString::fromLatin1(kUsage) + QStringLiteral(" (--help for more)"));
        exitCode = kExitUsage;
        return false;
    };
    // QCommandLineParser::parse takes the first element as the program's name, so one is put
    // before the arguments.
    if (!parser.parse(QStringList{QStringLiteral("dalvena-phonebook")} + arguments))
        return usage(parser.errorText());
    // Help and version stop the run with false like an error, yet exit done unless standard output
    // fails.
    auto show = [&](const QString& text) {
        exitCode = terminal::Out(text) ? kExitDone : Fail(OutputFailure());
        return false;
    };
    if (parser.isSet(help)) {
        QString text = parser.helpText() + QStringLiteral("\nExit status:\n");
        // Each code is left-aligned in 8 columns after two spaces, so a meaning's continuation
        // lines are indented by 12 spaces to line up with its first.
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
                                           QStringLiteral("copy"),   QStringLiteral("export"),
                                           QStringLiteral("import"), QStringLiteral("sync")};
    // list and history take no argument; every other known command takes one.
    if (!kWithArgument.contains(o.command) && o.command != QLatin1String("list") &&
        o.command != QLatin1String("history"))
        return usage(QStringLiteral("unknown command \"%1\"").arg(o.command));
    if (parser.isSet(fromHistory)) {
        bool ok = false;
        // Parsed before the command is checked, but the command is checked first so that the
        // message names restore's rule.
        o.fromHistory = parser.value(fromHistory).toInt(&ok);
        if (o.command != QLatin1String("restore"))
            return usage(QStringLiteral("--from-history is for restore only"));
        if (!ok || o.fromHistory < 1)
            return usage(QStringLiteral("--from-history needs a copy number from 1 (the latest)"));
    }
    // restore with --from-history takes no FILE; e.g. restore --from-history 2 backup.bin gives
    // three positional arguments where two are expected, and the message says FILE and
    // --from-history exclude each other.
    const bool needsArgument = kWithArgument.contains(o.command) && o.fromHistory == 0;
    if (positional.size() != (needsArgument ? 3 : 2))
        return usage(needsArgument       ? QStringLiteral("%1 needs one argument").arg(o.command)
                     : o.fromHistory > 0 ? QStringLiteral("restore takes a FILE or --from-history, not both")
                                         : QStringLiteral("%1 takes no argument").arg(o.command));
    if (needsArgument)
        o.argument = positional[2];
    if (parser.isSet(port)) {
        bool ok = false;
        const int n = parser.value(port).toInt(&ok);
        if (!ok || n < 1 || n > 65535)
            return usage(QStringLiteral("--port needs a TCP port from 1 to 65535"));
        // Stored as bytes, the same form $DALVENA_DEVICE_PORT arrives in, and replaces it.
        o.port = QByteArray::number(n);
    }
    if (parser.isSet(timeout)) {
        bool ok = false;
        const double s = parser.value(timeout).toDouble(&ok);
        // Written so that "nan" fails it too; a part of a millisecond is a whole one.
        if (!ok || !(s > 0 && s <= 3600))
            return usage(QStringLiteral("--timeout needs a number of seconds above 0 and up to 3600"));
        // Example: 1.5 gives 1500 ms and 0.0004 gives 1 ms.
        o.timeout = std::chrono::milliseconds(static_cast<long long>(std::ceil(s * 1000)));
    }
    // Lower-cased, so VCARD and Csv are accepted.
    o.format = parser.value(format).toLower();
    if (!o.format.isEmpty() && o.format != QLatin1String("vcard") && o.format != QLatin1String("csv"))
        return usage(QStringLiteral("--format is vcard or csv"));
    o.yes = parser.isSet(yes);
    o.quiet = parser.isSet(quiet);
    o.json = parser.isSet(json);
    static const QStringList kWithJson{QStringLiteral("list"), QStringLiteral("sync"),
                                       QStringLiteral("history")};
    if (o.json && !kWithJson.contains(o.command))
        return usage(
            QStringLiteral("--json is for list, sync and history; %1 has no JSON output").arg(o.command));
    // The order of this list is the order ParseSync indexes; argument and format are already set.
    if (!ParseSync(
            parser,
            {dryRun, keepUnlisted, allowEmpty, groupAttribute, user, passwordFile, caFile, allowInsecure}, o,
            usage))
        return false;
    o.noHistory = parser.isSet(noHistory);
    static const QStringList kReadOnly{QStringLiteral("list"), QStringLiteral("history"),
                                       QStringLiteral("backup"), QStringLiteral("export")};
    // Commands that only read refuse --no-history.
    if (o.noHistory && kReadOnly.contains(o.command))
        return usage(
            QStringLiteral("--no-history is for commands that write; %1 writes nothing").arg(o.command));
    // Standard error stays the tool's own unless the diagnostic lines are asked for.
    platform::SetDebugChannelEnabled(parser.isSet(debug) ||
                                     qEnvironmentVariableIsSet("DALVENA_DEBUG_CHANNEL"));
    return true;
}

int RunTool(const QStringList& arguments)
{
    // Set from the environment before parsing, so it holds even when Parse stops early; Parse sets
    // it again once --debug is known.
    platform::SetDebugChannelEnabled(qEnvironmentVariableIsSet("DALVENA_DEBUG_CHANNEL"));
    Options options;
    // Where the devices are, read once; --port overrides.
    options.port = qgetenv("DALVENA_DEVICE_PORT");
    // Used by AddressOf for usb:QUEUE, as the device file for the queue's printer.
    options.usbDevice = qEnvironmentVariable("DALVENA_USB_DEVICE");
    int exitCode = kExitDone;
    if (!Parse(arguments, options, exitCode))
        return exitCode;
    // Loaded only after the command line is accepted; help, version and usage errors come before
    // it.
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
        // An earlier failure keeps its own code; only a run that would have ended done becomes
        // kExitFile.
        if (exitCode == kExitDone)
            exitCode = kExitFile;
    }
    return exitCode;
}
