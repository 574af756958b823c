// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LinkReason.h"

#include "app/ResourceBundle.h"
#include "resources/Ids.h"

// Each failure kind picks a bundle string. Target fills %1, and the system detail fills %2 where
// the text has room for it.
QString LinkReasonText(const platform::LinkFailure& failure)
{
    using Kind = platform::LinkFailureKind;
    // The system's words are only shown where they add to the sentence.
    const QString detail = failure.Detail.isEmpty() ? QStringLiteral("?") : failure.Detail;
    switch (failure.Kind) {
    case Kind::None:
        // No failure gives empty text, which callers show as nothing.
        return {};
    case Kind::HostNotFound:
        return resources::String(IDS_REASON_HOST_NOT_FOUND).arg(failure.Target, detail);
    case Kind::NameService:
        return resources::String(IDS_REASON_NAME_SERVICE_FAILED).arg(failure.Target, detail);
    case Kind::LookupTimedOut:
        return resources::String(IDS_REASON_LOOKUP_TIMED_OUT).arg(failure.Target);
    case Kind::Refused:
        return resources::String(IDS_REASON_REFUSED).arg(failure.Target);
    case Kind::TimedOut:
        return resources::String(IDS_REASON_TIMED_OUT).arg(failure.Target);
    case Kind::Closed:
        // A closed link has no target to name, so its string takes no arguments.
        return resources::String(IDS_REASON_CLOSED);
    case Kind::UsbNotFound:
        return resources::String(IDS_REASON_USB_NOT_FOUND).arg(failure.Target);
    case Kind::UsbPermission:
        return resources::String(IDS_REASON_USB_PERMISSION).arg(failure.Target);
    case Kind::UsbBusy:
        return resources::String(IDS_REASON_USB_BUSY).arg(failure.Target);
    case Kind::Other:
        // Other, and any value not named in the switch, falls through to the generic text below,
        // which carries both target and detail.
        break;
    }
    return resources::String(IDS_REASON_OTHER).arg(failure.Target, detail);
}
