// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/PhonebookSync.h"
#include "resources/Ids.h"

#include "app/Log.h"
#include "device/DeviceTransport.h"
#include "device/MessageFormat.h"
#include "phonebook/PhoneBookStore.h"

PhonebookSync::PhonebookSync(PhoneBookStore& store, ReceiveAssembler& assembler,
                             std::unique_ptr<DeviceTransport> transport, QObject* parent)
    : QObject(parent), m_store(store), m_assembler(assembler)
{
    m_timer.setSingleShot(true);
    DeviceLink::Callbacks callbacks;
    callbacks.OpenFailed = [this](JobId job, const platform::LinkFailure& reason) {
        OnOpenFailed(job, reason);
    };
    callbacks.RequestSent = [this](JobId job) { OnRequestSent(job); };
    m_link = std::make_unique<DeviceLink>(this, assembler, std::move(callbacks), std::move(transport));
}

PhonebookSync::PhonebookSync(PhoneBookStore& store, ReceiveAssembler& assembler, const DeviceAddress& address,
                             platform::UsbSystem* usb, QObject* parent)
    : PhonebookSync(store, assembler, MakeTransport(address, assembler.Queue(), usb), parent)
{
}

PhonebookSync::~PhonebookSync()
{
    Shutdown();
}

void PhonebookSync::Start()
{
    m_assembler.Start();
    m_assembler.SetTarget(this, [this](const ReceivedMessage& message) { Receive(message); });
    m_link->Start();
}

void PhonebookSync::Shutdown()
{
    m_timer.stop();
    m_assembler.SetTarget(nullptr, {});
    m_link->Shutdown();
}

JobId PhonebookSync::StartJob(JobKind kind)
{
    const JobId job = ++m_job;
    m_kind = kind;
    m_waiting = true;
    m_requestSent = false;
    QList<QByteArray> pieces;
    if (kind == JobKind::Write) {
        m_writtenRevision = m_store.Revision();
        m_written = m_store.Data();
        pieces = SpeedDialWritePieces(m_written) + GroupWritePieces(m_written);
    } else {
        m_staging.BeginRead();
    }
    // The lookup and connect give up before the job timer, so the user sees "not reachable" once.
    m_link->SetOpenLimit(ConnectLimitFor(m_timeout));
    m_link->StartJob(job, kind, std::move(pieces));
    m_timer.disconnect(this);
    connect(&m_timer, &QTimer::timeout, this, [this, job] { OnTimeout(job); });
    m_timer.start(m_timeout);
    return job;
}

void PhonebookSync::RequestUsbRead()
{
    m_link->RequestRead();
}

bool PhonebookSync::IsCurrent(JobId job, const char* what) const
{
    if (m_waiting && job == m_job)
        return true;
    WriteLog(QStringLiteral("%1 for job %2 dropped: %3")
                 .arg(QLatin1String(what))
                 .arg(job)
                 .arg(m_waiting ? QStringLiteral("job %1 runs").arg(m_job) : QStringLiteral("no job runs")),
             kLogPlain);
    return false;
}

void PhonebookSync::End(JobOutcome outcome, int stringId, bool timedOut, const platform::LinkFailure& reason)
{
    m_timer.stop();
    m_waiting = false;
    // A link that timed out stays open, as it always has; the next job's open closes it, and any
    // answer it still brings is stamped with this job and dropped.
    m_link->EndJob(m_job, !timedOut);
    if (outcome == JobOutcome::Success)
        m_writeUnconfirmed = false;
    else if (outcome == JobOutcome::Unconfirmed)
        m_writeUnconfirmed = true;
    // NOLINTNEXTLINE(readability-misleading-indentation): emit is an empty macro
    emit JobEnded(m_kind, outcome, stringId, reason);
}

void PhonebookSync::OnTimeout(JobId job)
{
    if (!IsCurrent(job, "Time-out"))
        return;
    if (m_kind == JobKind::Write)
        End(JobOutcome::Unconfirmed, IDS_WRITE_TIMED_OUT, true);
    else
        End(JobOutcome::TimedOut, IDS_READ_TIMED_OUT, true);
}

void PhonebookSync::OnOpenFailed(JobId job, const platform::LinkFailure& reason)
{
    if (!IsCurrent(job, "Failed open"))
        return;
    WriteLog(QStringLiteral("Job %1: the link did not open: %2")
                 .arg(job)
                 .arg(platform::LinkFailureLogLine(reason)),
             kLogPlain);
    End(JobOutcome::Unreachable, m_kind == JobKind::Read ? IDS_READ_UNREACHABLE : IDS_WRITE_UNREACHABLE,
        false, reason);
}

void PhonebookSync::OnRequestSent(JobId job)
{
    if (IsCurrent(job, "Sent request"))
        m_requestSent = true;
}

void PhonebookSync::OnLinkClosed()
{
    WriteLog(QStringLiteral("The device closed the link"), kLogPlain);
    const platform::LinkFailure closed{platform::LinkFailureKind::Closed, {}, {}};
    if (!m_requestSent)
        End(JobOutcome::Unreachable, m_kind == JobKind::Read ? IDS_READ_UNREACHABLE : IDS_WRITE_UNREACHABLE,
            false, closed);
    else if (m_kind == JobKind::Read)
        End(JobOutcome::Failed, IDS_READ_FAILED, false, closed);
    else
        End(JobOutcome::Unconfirmed, IDS_WRITE_TIMED_OUT, false, closed); // the device may have taken it
}

void PhonebookSync::Receive(const ReceivedMessage& message)
{
    if (!IsCurrent(message.Job, message.LinkClosed ? "Closed link" : "Reply"))
        return;
    if (message.LinkClosed) {
        OnLinkClosed();
        return;
    }
    if (message.Bytes.size() < kMsgHeadSize)
        return;
    // Whatever comes from the device answers the request that went out.
    m_requestSent = true;
    const MsgHead head = MsgHead::Decode(message.Bytes.constData());
    const std::int32_t expected = m_kind == JobKind::Read ? MSG_CMD_READ : MSG_CMD_WRITE;
    if (CheckMessage(head, expected) == MessageCheck::Accept) {
        if (head.Command == MSG_CMD_WRITE)
            OnWriteReply(head);
        else if (head.Command == MSG_CMD_READ)
            OnReadReply(head, message.Bytes);
        LogStatus(head.Status);
    }
    // The USB reader reads only when asked: any whole message that was not the job's last reply
    // (a status report sent on its own, the speed-dial list) asks for the next bytes.
    if (m_waiting)
        m_link->RequestRead();
}

void PhonebookSync::OnWriteReply(const MsgHead& head)
{
    // Any error status ends the write, even after the speed-dial list was taken: the device may
    // now hold half of the change, and the user must not be told it was written.
    if (head.Status != 0) {
        End(JobOutcome::Failed, IDS_WRITE_FAILED);
        return;
    }
    if (head.DataType == MSG_DATA_SPEEDDIAL) {
        WriteLog(QStringLiteral("The device took the speed-dial list; the group list is awaited"), kLogPlain);
        return;
    }
    if (head.DataType != MSG_DATA_GROUP)
        return;
    // The device holds what this write sent; edits made since still count as modified.
    m_store.SetDeviceRevision(m_writtenRevision);
    m_deviceCopy = std::move(m_written);
    End(JobOutcome::Success, IDS_WRITE_DONE);
}

void PhonebookSync::OnReadReply(const MsgHead& head, const QByteArray& message)
{
    switch (m_staging.OnReadReply(head, message)) {
    case ReadStaging::ReadStep::Ignored:
    case ReadStaging::ReadStep::Waiting:
        return;
    case ReadStaging::ReadStep::Failed:
        // Nothing of this read reaches the store.
        End(JobOutcome::Failed, IDS_READ_FAILED);
        return;
    case ReadStaging::ReadStep::Complete: {
        PhoneBookData read = m_staging.Take();
        if (m_store.ReplaceAll(read) != PhoneBookStore::Result::Done) {
            End(JobOutcome::Failed, IDS_READ_FAILED);
            return;
        }
        m_deviceCopy = std::move(read);
        m_store.SetDeviceRevision(m_store.Revision());
        End(JobOutcome::Success, IDS_READ_DONE);
        return;
    }
    }
}
