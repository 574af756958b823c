// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/JobOutcome.h"
#include "device/DeviceAddress.h"
#include "device/DeviceLink.h"
#include "device/ReadStaging.h"
#include "phonebook/PhoneBookData.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

class PhoneBookStore;
namespace platform {
class UsbSystem;
}

/// Reads the device's phonebook into a store and writes the store back: owns the link and the
/// job, numbers each job, takes each whole message of the current job through the reply table
/// and reports how each job ended. Anything for a job that is no longer the current one (a reply,
/// an open result, a closed link, a time-out) is logged and dropped. A read is all or nothing: its
/// replies are staged and reach the store, in one ReplaceAll, only when both came whole and
/// without an error status. Lives in the thread that owns the store (QtCore only).
class PhonebookSync final : public QObject
{
    Q_OBJECT
public:
    /// The link runs over `transport`.
    PhonebookSync(PhoneBookStore& store, ReceiveAssembler& assembler,
                  std::unique_ptr<DeviceTransport> transport, QObject* parent = nullptr);
    /// The link runs over the transport for `address`; `usb` is the system asked for USB printers
    /// (null: the host's) and must outlive this.
    PhonebookSync(PhoneBookStore& store, ReceiveAssembler& assembler, const DeviceAddress& address,
                  platform::UsbSystem* usb = nullptr, QObject* parent = nullptr);
    ~PhonebookSync() override;

    /// Takes the assembler's messages and starts the link's threads.
    void Start();
    /// Stops the link's threads and lets go of the assembler.
    void Shutdown();

    /// Starts a read or a write and returns its number; a write's bytes are taken from the store
    /// now, and its revision is remembered.
    JobId StartJob(JobKind kind);
    /// The wait for a job's final reply (20 s; tests shorten it).
    void SetJobTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    /// True from a job's start until it ended.
    [[nodiscard]] bool Waiting() const { return m_waiting; }
    /// The number of the job last started (0 before any).
    [[nodiscard]] JobId CurrentJob() const { return m_job; }
    /// The last write ended without the device's answer (text 136): the device may hold the
    /// written phonebook or the one before. Cleared by the next read or write that ends well.
    [[nodiscard]] bool WriteUnconfirmed() const { return m_writeUnconfirmed; }
    /// What the device held as this service last knew it: the last read's copy, or what a write
    /// the device confirmed sent; none before either. Edits of the store never reach it.
    [[nodiscard]] const std::optional<PhoneBookData>& DeviceCopy() const { return m_deviceCopy; }
    /// The store counts as what the device holds (it was given the device's phonebook otherwise).
    void SetDeviceCopy(PhoneBookData data) { m_deviceCopy = std::move(data); }
    /// Sets the USB read trigger.
    void RequestUsbRead();

signals:
    /// A job ended: its kind, how, and the string id of the text that says so. Once per job.
    /// `reason` says why the link failed when it did (it could not be opened, or the device closed
    /// it); otherwise its kind is None.
    void JobEnded(JobKind kind, JobOutcome outcome, int stringId, const platform::LinkFailure& reason);

private:
    void Receive(const ReceivedMessage& message);
    /// Ends the current job; its link is closed unless the job timed out.
    void End(JobOutcome outcome, int stringId, bool timedOut = false,
             const platform::LinkFailure& reason = {});
    void OnTimeout(JobId job);
    void OnOpenFailed(JobId job, const platform::LinkFailure& reason);
    void OnRequestSent(JobId job);
    void OnLinkClosed();
    void OnReadReply(const MsgHead& head, const QByteArray& message);
    void OnWriteReply(const MsgHead& head);
    [[nodiscard]] bool IsCurrent(JobId job, const char* what) const;

    PhoneBookStore& m_store;
    ReceiveAssembler& m_assembler;
    std::unique_ptr<DeviceLink> m_link;
    QTimer m_timer;
    std::chrono::milliseconds m_timeout{20000};
    JobId m_job = 0;
    JobKind m_kind = JobKind::Read;
    bool m_waiting = false;
    bool m_requestSent = false;
    bool m_writeUnconfirmed = false;
    std::uint64_t m_writtenRevision = 0;
    PhoneBookData m_written; ///< what the running write sent
    std::optional<PhoneBookData> m_deviceCopy;
    ReadStaging m_staging;
};
