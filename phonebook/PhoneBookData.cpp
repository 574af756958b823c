// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/PhoneBookData.h"

#include <algorithm>

namespace {
// A field that came from outside always ends with a NUL inside its 33 bytes.
void Terminate(char (&field)[kTextField])
{
    field[kTextField - 1] = '\0';
}
} // namespace

bool AppendSpeedDial(PhoneBookData& data, const SpeedDialEntry& entry)
{
    if (data.SpeedDials.size() >= static_cast<std::size_t>(kMaxSpeedDials))
        return false;
    data.SpeedDials.push_back(entry);
    Terminate(data.SpeedDials.back().Name);
    Terminate(data.SpeedDials.back().FaxNumber);
    return true;
}

bool AppendGroup(PhoneBookData& data, const GroupEntry& group)
{
    if (data.Groups.size() >= static_cast<std::size_t>(kMaxGroups))
        return false;
    data.Groups.push_back(group);
    GroupEntry& g = data.Groups.back();
    Terminate(g.Name);
    // The count may not claim more slots than the group has.
    g.MemberCount = std::min<std::uint8_t>(g.MemberCount, kMaxMembers);
    return true;
}

int RepeatedGroupId(const PhoneBookData& data)
{
    bool seen[256] = {};
    for (const GroupEntry& g : data.Groups) {
        if (seen[g.GroupId])
            return g.GroupId;
        seen[g.GroupId] = true;
    }
    return -1;
}

int RepeatedNumber(const PhoneBookData& data)
{
    bool seen[256] = {};
    for (const SpeedDialEntry& e : data.SpeedDials) {
        if (e.Index < 0 || e.Index > 255)
            continue; // a number no wire byte or member slot can carry is not compared
        if (seen[e.Index])
            return e.Index;
        seen[e.Index] = true;
    }
    return -1;
}
