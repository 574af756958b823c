// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/DeviceAddress.h"

#include "device/NetworkTransport.h"
#include "device/UsbTransport.h"
#include "phonebook/PhoneBookHistory.h"
#include "platform/UsbPrinters.h"

// Copies the job's transport, takes the host from its port name and the queue from its printer
// name; the TCP service stays 9100 unless `port` is given.
DeviceAddress AddressOfJob(const JobParams& job, const QByteArray& port)
{
    DeviceAddress address;
    address.Transport = job.Transport;
    address.Host = job.PortName;
    if (!port.isEmpty())
        address.Port = port;
    address.Queue = job.PrinterName;
    return address;
}

// USB devices are named by queue, network devices by host and port number.
QString HistoryName(const DeviceAddress& address)
{
    if (address.Transport == TransportKind::Usb)
        return history::UsbDeviceName(address.Queue);
    // A service name in place of the number is the printer port's (jetdirect, pdl-datastream: 9100).
    bool numeric = false;
    const int port = address.Port.toInt(&numeric);
    return history::NetworkDeviceName(address.Host, numeric ? port : 9100);
}

// USB uses the given system when there is one, otherwise a new host system that the transport is
// given; every other kind connects over the network to the host and port.
std::unique_ptr<DeviceTransport> MakeTransport(const DeviceAddress& address, ReceiveQueue& queue,
                                               platform::UsbSystem* usb)
{
    if (address.Transport == TransportKind::Usb) {
        if (usb)
            return std::make_unique<UsbTransport>(*usb, address.Queue, queue);
        return std::make_unique<UsbTransport>(std::make_unique<platform::HostUsbSystem>(), address.Queue,
                                              queue);
    }
    return std::make_unique<NetworkTransport>(address.Host, address.Port, queue);
}
