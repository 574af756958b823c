// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "device/DeviceLink.h"
#include "device/ReadStaging.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

class PhoneBookStore;
namespace platform {
class UsbSystem;
}

/// How a device job ended, as the user is told.
enum class SyncOutcome { Success, Failure, Timeout };

/// Reads the device's phonebook into a store and writes the store back: owns the link, starts
/// jobs, takes each whole message through the reply table and reports how each job ended. A read
/// is all or nothing: its replies are staged and reach the store only when both came whole and
/// without an error status. Lives in the thread that owns the store (QtCore only).
class PhonebookSync final : public QObject
{
    Q_OBJECT
public:
    /// `usb` is the system asked for USB printers (null: the host's, or $DALVENA_USB_DEVICE).
    PhonebookSync(PhoneBookStore& store, ReceiveAssembler& assembler, platform::UsbSystem* usb = nullptr,
                  QObject* parent = nullptr);
    ~PhonebookSync() override;

    /// Takes the assembler's messages and starts the link's threads.
    void Start();
    /// Stops the link's threads and lets go of the assembler.
    void Shutdown();

    /// Starts a read or a write; a write's bytes are taken from the store now.
    void StartJob(JobKind kind);
    /// The wait for a job's final reply (20 s; tests shorten it).
    void SetJobTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    /// True from a job's start until it ended.
    [[nodiscard]] bool Waiting() const { return m_waiting; }
    /// Sets the USB read trigger.
    void RequestUsbRead();
    [[nodiscard]] DeviceLink* Link() const { return m_link.get(); }

    /// One whole device message: checked, then handled by the reply table.
    void HandleMessage(const QByteArray& message);

signals:
    /// A read's lists were taken into the store (just before its successful end).
    void StoreReplaced();
    /// A job ended: its kind, how, and the string id of the text that says so. A reply that comes
    /// after its job timed out still ends it once more, as the reply table says; a failed open
    /// reported after the job already ended does not.
    void JobEnded(JobKind kind, SyncOutcome outcome, int stringId);

private:
    void End(JobKind kind, SyncOutcome outcome, int stringId);
    void OnTimeout();
    void OnReadReply(const MsgHead& head, const QByteArray& message);

    PhoneBookStore& m_store;
    ReceiveAssembler& m_assembler;
    std::unique_ptr<DeviceLink> m_link;
    QTimer m_timer;
    std::chrono::milliseconds m_timeout{20000};
    JobKind m_kind = JobKind::Read;
    bool m_waiting = false;
    ReadStaging m_staging;
};
