// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinkFailure.h"

namespace platform {

// Spells each kind as its enumerator. Other breaks out of the switch to the shared return, so a
// value outside the listed kinds also reads "Other".
QString LinkFailureName(LinkFailureKind kind)
{
    switch (kind) {
    case LinkFailureKind::None:
        return QStringLiteral("None");
    case LinkFailureKind::HostNotFound:
        return QStringLiteral("HostNotFound");
    case LinkFailureKind::NameService:
        return QStringLiteral("NameService");
    case LinkFailureKind::LookupTimedOut:
        return QStringLiteral("LookupTimedOut");
    case LinkFailureKind::Refused:
        return QStringLiteral("Refused");
    case LinkFailureKind::TimedOut:
        return QStringLiteral("TimedOut");
    case LinkFailureKind::Closed:
        return QStringLiteral("Closed");
    case LinkFailureKind::UsbNotFound:
        return QStringLiteral("UsbNotFound");
    case LinkFailureKind::UsbPermission:
        return QStringLiteral("UsbPermission");
    case LinkFailureKind::UsbBusy:
        return QStringLiteral("UsbBusy");
    case LinkFailureKind::Other:
        break;
    }
    return QStringLiteral("Other");
}

// Kind Refused, target "printer:9100" and detail "Connection refused" give "Link failure Refused:
// printer:9100 (Connection refused)". An empty detail leaves off the parentheses.
QString LinkFailureLogLine(const LinkFailure& failure)
{
    QString line = QStringLiteral("Link failure %1: %2").arg(LinkFailureName(failure.Kind), failure.Target);
    if (!failure.Detail.isEmpty())
        line += QStringLiteral(" (%1)").arg(failure.Detail);
    return line;
}

} // namespace platform
