// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "device/MessageFormat.h"
#include "phonebook/PhoneBookData.h"

#include <QByteArray>

/// The replies of one read. A read is all or nothing: its two replies are staged and handed on only
/// when both arrived whole with status 0 and no speed-dial or group number repeats, so a device error or a
/// cut list can never leave a half-read phonebook that a write would then send.
class ReadStaging
{
public:
    /// What a read reply did to the read in progress.
    enum class ReadStep {
        Ignored,  ///< no read is in progress, or not a list reply
        Waiting,  ///< the speed-dial list is staged; the group list is awaited
        Failed,   ///< an error status, a cut list, a repeated number or a reply out of order
        Complete, ///< both lists are staged; Take hands them over
    };

    /// A read job starts: nothing is staged.
    void BeginRead();
    /// Handles a read reply (command 15) whose header is `head`; logs as reading the list does.
    ReadStep OnReadReply(const MsgHead& head, const QByteArray& message);
    /// After Complete: the staged phonebook; nothing is staged afterwards.
    [[nodiscard]] PhoneBookData Take();

private:
    ReadStep Fail();

    enum class Stage { Idle, SpeedDials, Groups, Done };
    Stage m_stage = Stage::Idle;
    PhoneBookData m_staged;
};
