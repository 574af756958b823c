// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/JobParams.h"
#include "device/DeviceTransport.h"

#include <QByteArray>
#include <QString>
#include <memory>

class ReceiveQueue;
namespace platform {
class UsbSystem;
}

/// Where the device is: given to the sync service, the link and the transports when they are
/// made, never looked up by them.
struct DeviceAddress
{
    TransportKind Transport = TransportKind::Network;
    QString Host;                                ///< network: the printer's host name or address
    QByteArray Port = QByteArrayLiteral("9100"); ///< network: the TCP service
    QString Queue;                               ///< USB: the printer queue whose device is opened
};

/// The address of the driver's job: its port names the host or a USB port, its printer the queue.
/// `port` is the TCP service to use (empty: 9100).
[[nodiscard]] DeviceAddress AddressOfJob(const JobParams& job, const QByteArray& port = {});

/// The device as its kept history names it (history::NetworkDeviceName, UsbDeviceName): the same
/// for the window and the tool when they reach the same device.
[[nodiscard]] QString HistoryName(const DeviceAddress& address);

/// The transport for an address, its received bytes going to `queue`. `usb` is the system asked
/// for USB printers (null: the host's); it must outlive the transport.
[[nodiscard]] std::unique_ptr<DeviceTransport>
MakeTransport(const DeviceAddress& address, ReceiveQueue& queue, platform::UsbSystem* usb = nullptr);
