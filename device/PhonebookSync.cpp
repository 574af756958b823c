// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/PhonebookSync.h"
#include "resources/Ids.h"

#include "device/MessageFormat.h"
#include "phonebook/PhoneBookStore.h"

namespace {

} // namespace

PhonebookSync::PhonebookSync(PhoneBookStore& store, ReceiveAssembler& assembler, platform::UsbSystem* usb,
                             QObject* parent)
    : QObject(parent), m_store(store), m_assembler(assembler)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PhonebookSync::OnTimeout);
    DeviceLink::Callbacks callbacks;
    callbacks.OpenFailed = [this](JobKind kind) {
        if (m_waiting && kind == m_kind)
            End(kind, SyncOutcome::Failure,
                kind == JobKind::Read ? IDS_READ_UNREACHABLE : IDS_WRITE_UNREACHABLE);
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
    QList<QByteArray> pieces;
    if (kind == JobKind::Write)
        pieces = SpeedDialWritePieces(m_store) + GroupWritePieces(m_store);
    else
        m_staging.BeginRead();
    // A connect that hangs gives up before the job timer, so the user sees "not reachable" once.
    m_link->SetConnectLimit(ConnectLimitFor(m_timeout));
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
        End(JobKind::Write, SyncOutcome::Failure, IDS_WRITE_TIMED_OUT);
    else
        End(JobKind::Read, SyncOutcome::Timeout, IDS_READ_TIMED_OUT);
}

void PhonebookSync::HandleMessage(const QByteArray& message)
{
    if (message.size() < kMsgHeadSize)
        return;
    const MsgHead head = MsgHead::Decode(message.constData());
    if (CheckMessage(head, m_link->PendingCommand()) == MessageCheck::Accept) {
        if (head.Command == MSG_CMD_WRITE) {
            m_link->Close();
            if (head.Status == 0)
                End(JobKind::Write, SyncOutcome::Success, IDS_WRITE_DONE);
            else
                End(JobKind::Write, SyncOutcome::Failure, IDS_WRITE_FAILED);
        } else if (head.Command == MSG_CMD_READ) {
            OnReadReply(head, message);
        }
        LogStatus(head.Status);
    }
    // The USB reader reads only when asked: any whole message that was not the job's last reply
    // (a status report sent on its own, the speed-dial list) asks for the next bytes.
    if (m_waiting && m_link->IsUsb())
        m_link->RequestUsbRead();
}

void PhonebookSync::OnReadReply(const MsgHead& head, const QByteArray& message)
{
    switch (m_staging.OnReadReply(head, message)) {
    case ReadStaging::ReadStep::Ignored:
    case ReadStaging::ReadStep::Waiting:
        return;
    case ReadStaging::ReadStep::Failed:
        // Nothing of this read reaches the store.
        m_link->Close();
        End(JobKind::Read, SyncOutcome::Failure, IDS_READ_FAILED);
        return;
    case ReadStaging::ReadStep::Complete:
        m_link->Close();
        m_staging.CommitTo(m_store);
        emit StoreReplaced();
        End(JobKind::Read, SyncOutcome::Success, IDS_READ_DONE);
        return;
    }
}
