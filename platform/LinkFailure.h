// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace platform {

/// Why a link to the device could not be opened, or why it ended before its job did. The kind
/// chooses the sentence the user reads; it is decided where the system said it (errno, the name
/// service, libusb), never taken back out of a text.
enum class LinkFailureKind {
    None,
    HostNotFound,   ///< the name service knows no address for the host name
    NameService,    ///< the name service could not be asked or failed (EAI_AGAIN, EAI_FAIL)
    LookupTimedOut, ///< the name service did not answer within the connect limit
    Refused,        ///< the host answered, but nothing accepts connections on the port
    TimedOut,       ///< the host did not answer the connect within the limit
    Closed,         ///< the device closed the connection during the job
    UsbNotFound,    ///< no such USB printer is connected (or no queue of that name)
    UsbPermission,  ///< the USB printer is there, but the user may not open it
    UsbBusy,        ///< another program holds the USB printer
    Other,          ///< anything else; Detail says what
};

/// A link failure: its kind, what was being reached and the system's own words for it.
struct LinkFailure
{
    LinkFailureKind Kind = LinkFailureKind::None;
    QString Target; ///< "host:port" or the printer's queue name
    QString Detail; ///< the system's text (strerror, gai_strerror, libusb), may be empty

    [[nodiscard]] bool Failed() const { return Kind != LinkFailureKind::None; }
};

/// The kind's name for the log ("HostNotFound", …).
[[nodiscard]] QString LinkFailureName(LinkFailureKind kind);
/// One line for the log: the kind, the target and the detail.
[[nodiscard]] QString LinkFailureLogLine(const LinkFailure& failure);

} // namespace platform
