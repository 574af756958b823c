// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/UsbPrinters.h"

namespace platform {

/// Finds the printer a CUPS device URI names among the USB devices that have a bidirectional
/// printer-class interface (class 7, protocol 2), as CUPS matches the URI to the IEEE 1284 device
/// id each one reports (GET_DEVICE_ID) and its USB strings (DeviceUriNamesPrinter), and claims
/// that interface. The kernel's printer
/// driver is detached while the interface is claimed and attached again when the channel goes.
[[nodiscard]] LibUsbOpenResult OpenLibUsbPrinter(const UsbDeviceUri& uri);

} // namespace platform
