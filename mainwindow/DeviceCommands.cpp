// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the phonebook from the device and writing it back: the commands, the progress dialog
// and the outcome of each job. The reply table lives in PhonebookSync.
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "device/PhonebookSync.h"
#include "dialogs/MsgTipDlg.h"
#include "mainwindow/DalvenaDlg.h"
#include "resources/Ids.h"

int CDalvenaDlg::JobTimeoutMs = 20000;
platform::UsbSystem* CDalvenaDlg::UsbSystemOverride = nullptr;

void CDalvenaDlg::StartDeviceLink()
{
    m_sync = std::make_unique<PhonebookSync>(m_store, TheAssembler(), UsbSystemOverride);
    connect(m_sync.get(), &PhonebookSync::StoreReplaced, this, [this] {
        RefillGroupFilter();
        RefreshSpeedDialList();
    });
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
    StartJob(JobKind::Write);
}

void CDalvenaDlg::OnUsbRead()
{
    if (m_sync)
        m_sync->RequestUsbRead();
}

DeviceLink* CDalvenaDlg::Link() const
{
    return m_sync ? m_sync->Link() : nullptr;
}

void CDalvenaDlg::StartJob(JobKind kind)
{
    EnableItem(IDC_WRITE_PHONEBOOK, false);
    EnableItem(IDC_READ_PHONEBOOK, false);
    EnableItem(IDC_SEND, false);
    const bool read = kind == JobKind::Read;
    m_sync->SetJobTimeout(std::chrono::milliseconds(JobTimeoutMs));
    m_sync->StartJob(kind);
    CMsgTipDlg progress(this);
    progress.MessageText = resources::String(read ? IDS_READING : IDS_WRITING);
    progress.Caption = resources::String(read ? IDS_READ_PHONEBOOK : IDS_WRITE_PHONEBOOK);
    progress.DoModal();
}

void CDalvenaDlg::EndOfWaiting(JobKind)
{
    EnableItem(IDC_READ_PHONEBOOK, true);
    UpdateControlState(EnableRule::WritePhonebook);
    UpdateControlState(EnableRule::Send);
}

void CDalvenaDlg::ShowResult(int stringId, int outcome)
{
    ShowProgressOutcome(stringId, outcome);
}

void CDalvenaDlg::OnJobEnded(JobKind kind, SyncOutcome outcome, int stringId)
{
    EndOfWaiting(kind);
    const int shown = outcome == SyncOutcome::Success   ? kOutcomeSuccess
                      : outcome == SyncOutcome::Timeout ? kOutcomeTimeout
                                                        : kOutcomeFailure;
    ShowResult(stringId, shown);
    if (outcome != SyncOutcome::Success)
        return;
    PhoneBookModified = 0;
    if (kind == JobKind::Write) {
        EnableItem(IDC_WRITE_PHONEBOOK, false);
    } else {
        SetLoaded();
    }
}
