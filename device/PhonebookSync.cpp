#include "device/PhonebookSync.h"

#include "device/MessageFormat.h"
#include "phonebook/PhoneBookStore.h"

namespace {

constexpr int kWriteTimedOut = 136;
constexpr int kReadTimedOut = 137;
constexpr int kWriteDone = 138;
constexpr int kWriteFailed = 139;
constexpr int kReadDone = 140;
constexpr int kReadFailed = 141;
constexpr int kReadUnreachable = 142;
constexpr int kWriteUnreachable = 143;

} // namespace

PhonebookSync::PhonebookSync(PhoneBookStore& store, ReceiveAssembler& assembler, platform::UsbSystem* usb,
                             QObject* parent)
    : QObject(parent), m_store(store), m_assembler(assembler)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PhonebookSync::OnTimeout);
    DeviceLink::Callbacks callbacks;
    callbacks.OpenFailed = [this](JobKind kind) {
        End(kind, SyncOutcome::Failure, kind == JobKind::Read ? kReadUnreachable : kWriteUnreachable);
    };
    m_link = std::make_unique<DeviceLink>(this, assembler, std::move(callbacks), usb);
}

PhonebookSync::~PhonebookSync()
{
    Shutdown();
}

void PhonebookSync::Start()
{
    m_assembler.Start();
    m_assembler.SetTarget(this, [this](const QByteArray& message) { HandleMessage(message); });
    m_link->Start();
}

void PhonebookSync::Shutdown()
{
    m_timer.stop();
    m_assembler.SetTarget(nullptr, {});
    m_link->Shutdown();
}

void PhonebookSync::StartJob(JobKind kind)
{
    m_kind = kind;
    m_waiting = true;
    m_staged.reset();
    m_stagedWhole = false;
    QList<QByteArray> pieces;
    if (kind == JobKind::Write)
        pieces = SpeedDialWritePieces(m_store) + GroupWritePieces(m_store);
    m_link->StartJob(kind, std::move(pieces));
    m_timer.start(m_timeout);
}

void PhonebookSync::RequestUsbRead()
{
    m_link->RequestUsbRead();
}

void PhonebookSync::End(JobKind kind, SyncOutcome outcome, int stringId)
{
    if (kind == m_kind) {
        m_timer.stop();
        m_waiting = false;
    }
    emit JobEnded(kind, outcome, stringId);
}

void PhonebookSync::OnTimeout()
{
    // The link stays open: the next job's open closes it, and a late reply is still taken.
    if (m_kind == JobKind::Write)
        End(JobKind::Write, SyncOutcome::Failure, kWriteTimedOut);
    else
        End(JobKind::Read, SyncOutcome::Timeout, kReadTimedOut);
}

void PhonebookSync::HandleMessage(const QByteArray& message)
{
    if (message.size() < kMsgHeadSize)
        return;
    const MsgHead head = MsgHead::Decode(message.constData());
    if (CheckMessage(head, m_link->PendingCommand()) != MessageCheck::Accept)
        return;
    bool last = false;
    if (head.Command == MSG_CMD_WRITE) {
        last = true;
        m_link->Close();
        if (head.Status == 0)
            End(JobKind::Write, SyncOutcome::Success, kWriteDone);
        else
            End(JobKind::Write, SyncOutcome::Failure, kWriteFailed);
    } else if (head.Command == MSG_CMD_READ && head.DataType == MSG_DATA_SPEEDDIAL) {
        OnSpeedDialReply(message, head.Status);
    } else if (head.Command == MSG_CMD_READ && head.DataType == MSG_DATA_GROUP) {
        last = true;
        OnGroupReply(message, head.Status);
    }
    LogStatus(head.Status);
    // The USB link reads only when asked: any message before a job's final reply asks for the next.
    if (!last && m_waiting && m_link->IsUsb())
        m_link->RequestUsbRead();
}

void PhonebookSync::OnSpeedDialReply(const QByteArray& message, std::int32_t status)
{
    m_staged = std::make_unique<PhoneBookStore>();
    m_stagedWhole = status == 0 && ReadSpeedDialList(*m_staged, message.constData(),
                                                     static_cast<std::size_t>(message.size()));
}

void PhonebookSync::OnGroupReply(const QByteArray& message, std::int32_t status)
{
    m_link->Close();
    const bool speedDialsWhole = m_staged && m_stagedWhole;
    if (!speedDialsWhole || status != 0) {
        m_staged.reset();
        End(JobKind::Read, SyncOutcome::Failure, kReadFailed);
        return;
    }
    const bool groupsWhole =
        ReadGroupList(*m_staged, message.constData(), static_cast<std::size_t>(message.size()));
    const std::unique_ptr<PhoneBookStore> staged = std::move(m_staged);
    if (!groupsWhole) {
        End(JobKind::Read, SyncOutcome::Failure, kReadFailed);
        return;
    }
    m_store.ClearSpeedDials();
    for (const SpeedDialEntry& e : staged->SpeedDials)
        m_store.AppendSpeedDial(e);
    m_store.ClearGroups();
    for (const GroupEntry& g : staged->Groups)
        m_store.AppendGroup(g);
    emit StoreReplaced();
    End(JobKind::Read, SyncOutcome::Success, kReadDone);
}
