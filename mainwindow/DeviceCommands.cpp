// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the phonebook from the device and writing it back: the commands, the progress dialog
// and the outcome of each job. The reply table lives in PhonebookSync.
#include "app/LinkReason.h"
#include "app/Log.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "device/PhonebookSync.h"
#include "dialogs/MsgTipDlg.h"
#include "mainwindow/DalvenaDlg.h"
#include "phonebook/PhoneBookHistory.h"
#include "platform/CodePage.h"
#include "resources/Ids.h"

#include <QDir>

int CDalvenaDlg::JobTimeoutMs = 20000;

void CDalvenaDlg::StartDeviceLink()
{
    m_sync = std::make_unique<PhonebookSync>(m_store, TheAssembler(), m_address, m_usb);
    connect(m_sync.get(), &PhonebookSync::JobEnded, this, &CDalvenaDlg::OnJobEnded);
    m_sync->Start();
}

void CDalvenaDlg::StopDeviceLink()
{
    if (m_sync)
        m_sync->Shutdown();
}

void CDalvenaDlg::OnReadPhonebook()
{
    if (PhoneBookLoaded && ShowMessageById(IDS_CONFIRM_READ, IDS_READ_PHONEBOOK, true) == ui::IDCANCEL)
        return;
    StartJob(JobKind::Read);
}

void CDalvenaDlg::OnWritePhonebook()
{
    if (ShowMessageById(IDS_CONFIRM_WRITE, IDS_WRITE_PHONEBOOK, true) == ui::IDCANCEL)
        return;
    if (!KeepDeviceCopy())
        return;
    StartJob(JobKind::Write);
}

bool CDalvenaDlg::KeepDeviceCopy()
{
    // What the device held as last read (or confirmed written), never the edited store: that is
    // what the write replaces.
    const std::optional<PhoneBookData>& held = m_sync->DeviceCopy();
    if (!held)
        return true;
    QString reason;
    if (history::Save(HistoryName(m_address), *held, platform::ThreadCodePage(), &reason))
        return true;
    WriteLog(QStringLiteral("The phonebook's copy was not kept: ") + reason, kLogPlain);
    ShowMessageById(IDS_HISTORY_NOT_SAVED, IDS_WRITE_PHONEBOOK, false, {QDir::toNativeSeparators(reason)});
    return false;
}

void CDalvenaDlg::OnUsbRead()
{
    if (m_sync)
        m_sync->RequestUsbRead();
}

void CDalvenaDlg::StartJob(JobKind kind)
{
    EnableItem(IDC_WRITE_PHONEBOOK, false);
    EnableItem(IDC_READ_PHONEBOOK, false);
    EnableItem(IDC_SEND, false);
    const bool read = kind == JobKind::Read;
    m_sync->SetJobTimeout(std::chrono::milliseconds(JobTimeoutMs));
    CMsgTipDlg progress(this);
    progress.MessageText = resources::String(read ? IDS_READING : IDS_WRITING);
    progress.Caption = resources::String(read ? IDS_READ_PHONEBOOK : IDS_WRITE_PHONEBOOK);
    m_sync->StartJob(kind);
    // The box stays until the job's outcome is shown in it: Esc cannot hide a running job.
    progress.DoModal();
}

void CDalvenaDlg::EndOfWaiting(JobKind)
{
    EnableItem(IDC_READ_PHONEBOOK, true);
    UpdateControlState(EnableRule::WritePhonebook);
    UpdateControlState(EnableRule::Send);
}

void CDalvenaDlg::ShowResult(int stringId, JobOutcome outcome, const platform::LinkFailure& reason)
{
    ShowProgressOutcome(stringId, outcome, LinkReasonText(reason));
}

void CDalvenaDlg::OnJobEnded(JobKind kind, JobOutcome outcome, int stringId,
                             const platform::LinkFailure& reason)
{
    // A read that ended well has made the store what the device holds (the sync marked it);
    // whether anything is left to write follows from the store's revisions alone.
    if (kind == JobKind::Read && outcome == JobOutcome::Success)
        PhoneBookLoaded = 1;
    EndOfWaiting(kind);
    ApplyEnableRules();
    ShowResult(stringId, outcome, reason);
}
