// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ReadStaging.h"

#include <utility>

void ReadStaging::BeginRead()
{
    m_staged.ClearSpeedDials();
    m_staged.ClearGroups();
    m_stage = Stage::SpeedDials;
}

ReadStaging::ReadStep ReadStaging::Fail()
{
    m_staged.ClearSpeedDials();
    m_staged.ClearGroups();
    m_stage = Stage::Idle;
    return ReadStep::Failed;
}

ReadStaging::ReadStep ReadStaging::OnReadReply(const MsgHead& head, const QByteArray& message)
{
    const char* bytes = message.constData();
    const auto length = static_cast<std::size_t>(message.size());
    // A read that already ended (failed or complete) takes nothing more; a read that timed out
    // still takes its late replies.
    if (m_stage == Stage::Idle || m_stage == Stage::Done)
        return ReadStep::Ignored;
    if (head.DataType == MSG_DATA_SPEEDDIAL) {
        if (head.Status != 0 || !ReadSpeedDialList(m_staged, bytes, length))
            return Fail();
        m_stage = Stage::Groups;
        return ReadStep::Waiting;
    }
    if (head.DataType != MSG_DATA_GROUP)
        return ReadStep::Ignored;
    // A group list before the speed-dial list would leave the speed dials unread.
    if (head.Status != 0 || m_stage != Stage::Groups || !ReadGroupList(m_staged, bytes, length))
        return Fail();
    m_stage = Stage::Done;
    return ReadStep::Complete;
}

void ReadStaging::CommitTo(PhoneBookStore& store)
{
    if (m_stage != Stage::Done)
        return;
    store.SpeedDials = std::exchange(m_staged.SpeedDials, {});
    store.Groups = std::exchange(m_staged.Groups, {});
    m_stage = Stage::Idle;
}
