// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ReadStaging.h"
#include "app/Log.h"

#include <utility>

void ReadStaging::BeginRead()
{
    m_staged = PhoneBookData();
    m_stage = Stage::SpeedDials;
}

ReadStaging::ReadStep ReadStaging::Fail()
{
    m_staged = PhoneBookData();
    m_stage = Stage::Idle;
    return ReadStep::Failed;
}

ReadStaging::ReadStep ReadStaging::OnReadReply(const MsgHead& head, const QByteArray& message)
{
    const char* bytes = message.constData();
    const auto length = static_cast<std::size_t>(message.size());
    // A read that already ended (failed or complete) takes nothing more.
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
    // A number must name one entry: a list that repeats one is damaged.
    if (const int repeated = RepeatedNumber(m_staged); repeated >= 0) {
        WriteLog(
            QStringLiteral("Speed-dial number %1 stands twice in the list: the read failed").arg(repeated),
            kLogPlain);
        return Fail();
    }
    // Two groups under one number: the group view, its dialogs and a write could not tell them
    // apart.
    if (const int repeated = RepeatedGroupId(m_staged); repeated >= 0) {
        WriteLog(QStringLiteral("Group %1 stands twice in the list: the read failed").arg(repeated),
                 kLogPlain);
        return Fail();
    }
    m_stage = Stage::Done;
    return ReadStep::Complete;
}

PhoneBookData ReadStaging::Take()
{
    if (m_stage != Stage::Done)
        return {};
    m_stage = Stage::Idle;
    return std::exchange(m_staged, {});
}
