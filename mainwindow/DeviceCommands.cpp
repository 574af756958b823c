// Reading the phonebook from the device and writing it back: the commands, the job start, the
// reply handler, the end of waiting and the results in the progress dialog.
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "device/MessageFormat.h"
#include "dialogs/MsgTipDlg.h"
#include "mainwindow/ControlIds.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/ui/ListView.h"

int CDalvenaDlg::JobTimeoutMs = 20000;
platform::UsbSystem* CDalvenaDlg::UsbSystemOverride = nullptr;

void CDalvenaDlg::StartDeviceLink()
{
    ReceiveAssembler& assembler = TheAssembler();
    assembler.Start();
    assembler.SetTarget(this, [this](const QByteArray& message) { OnDeviceMessage(message); });
    DeviceLink::Callbacks callbacks;
    callbacks.OpenFailed = [this](JobKind kind) {
        if (!m_awaitingReply)
            return; // the job already ended
        EndOfWaiting(kind);
        ShowResult(kind == JobKind::Read ? 142 : 143, kOutcomeFailure);
    };
    m_link = std::make_unique<DeviceLink>(this, assembler, std::move(callbacks), UsbSystemOverride);
    m_link->Start();
}

void CDalvenaDlg::StopDeviceLink()
{
    TheAssembler().SetTarget(nullptr, {});
    if (m_link)
        m_link->Shutdown();
}

void CDalvenaDlg::OnReadPhonebook()
{
    if (PhoneBookLoaded && ShowMessageById(168, 176, true) == 2)
        return;
    StartJob(JobKind::Read);
}

void CDalvenaDlg::OnWritePhonebook()
{
    if (ShowMessageById(167, 177, true) == 2)
        return;
    StartJob(JobKind::Write);
}

void CDalvenaDlg::OnUsbRead()
{
    if (m_link)
        m_link->RequestUsbRead();
}

void CDalvenaDlg::StartJob(JobKind kind)
{
    EnableItem(IDC_WRITE_PHONEBOOK, false);
    EnableItem(IDC_READ_PHONEBOOK, false);
    EnableItem(IDC_SEND, false);
    const bool read = kind == JobKind::Read;
    QList<QByteArray> pieces;
    if (!read) // taken here, while the user-interface thread still owns the store
        pieces = SpeedDialWritePieces(m_store) + GroupWritePieces(m_store);
    else
        m_sync.BeginRead();
    m_awaitingReply = true;
    // A connect that hangs gives up before the job timer, so the user sees "not reachable" once.
    m_link->SetConnectLimit(ConnectLimitFor(std::chrono::milliseconds(JobTimeoutMs)));
    m_link->StartJob(kind, std::move(pieces));
    SetTimer(read ? 5 : 4, JobTimeoutMs);
    CMsgTipDlg progress(this);
    progress.MessageText = resources::String(read ? 144 : 145);
    progress.Caption = resources::String(read ? 176 : 177);
    progress.DoModal();
}

void CDalvenaDlg::EndOfWaiting(JobKind kind)
{
    m_awaitingReply = false;
    EnableItem(IDC_READ_PHONEBOOK, true);
    UpdateControlState(17);
    UpdateControlState(10);
    KillTimer(kind == JobKind::Write ? 4 : 5);
}

void CDalvenaDlg::ShowResult(int stringId, int outcome)
{
    ShowProgressOutcome(stringId, outcome);
}

void CDalvenaDlg::OnDeviceMessage(const QByteArray& message)
{
    if (message.size() < kMsgHeadSize)
        return;
    const MsgHead head = MsgHead::Decode(message.constData());
    const MessageCheck check = CheckMessage(head, m_link ? m_link->PendingCommand() : 0);
    bool groupsAwaited = false;
    if (check == MessageCheck::Accept) {
        if (head.Command == MSG_CMD_WRITE) {
            EndOfWaiting(JobKind::Write);
            m_link->Close();
            if (head.Status == 0) {
                ShowResult(138, kOutcomeSuccess);
                PhoneBookModified = 0;
                EnableItem(IDC_WRITE_PHONEBOOK, false);
            } else {
                ShowResult(139, kOutcomeFailure);
            }
        } else if (head.Command == MSG_CMD_READ) {
            groupsAwaited = OnReadReply(head, message);
        }
        LogStatus(head.Status);
    }
    // The USB reader reads only when asked: any whole message that was not the job's last reply
    // (a status report sent on its own, the speed-dial list, even one that came after a time-out)
    // asks for the next bytes.
    if ((m_awaitingReply || groupsAwaited) && m_link && m_link->IsUsb())
        m_link->RequestUsbRead();
}

bool CDalvenaDlg::OnReadReply(const MsgHead& head, const QByteArray& message)
{
    switch (m_sync.OnReadReply(head, message)) {
    case PhonebookSync::ReadStep::Ignored:
        return false;
    case PhonebookSync::ReadStep::Waiting:
        return true;
    case PhonebookSync::ReadStep::Failed:
        // Nothing of this read reaches the store, the lists or the flags.
        m_link->Close();
        EndOfWaiting(JobKind::Read);
        ShowResult(141, kOutcomeFailure);
        return false;
    case PhonebookSync::ReadStep::Complete:
        m_link->Close();
        EndOfWaiting(JobKind::Read);
        m_sync.CommitTo(m_store);
        RefillGroupFilter();
        RefreshSpeedDialList();
        ShowResult(140, kOutcomeSuccess);
        PhoneBookLoaded = 1;
        PhoneBookModified = 0;
        ApplyEnableRules();
        return false;
    }
    return false;
}
