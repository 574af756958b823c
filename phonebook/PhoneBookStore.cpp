// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/PhoneBookStore.h"
#include "resources/Ids.h"

#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "phonebook/FieldText.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <iterator>

namespace {

// The smallest number 1..Max that no element uses as its number, or 0.
template <int Max, typename Entry, typename Number>
int SmallestUnused(const std::vector<Entry>& entries, Number Entry::*number)
{
    bool used[static_cast<std::size_t>(Max) + 1] = {};
    for (const Entry& e : entries)
        if (e.*number >= 1 && e.*number <= Max)
            used[static_cast<std::size_t>(e.*number)] = true;
    for (int i = 1; i <= Max; ++i)
        if (!used[i])
            return i;
    return 0;
}

// A field that came from outside the store always ends with a NUL inside its 33 bytes.
void Terminate(char (&field)[kTextField])
{
    field[kTextField - 1] = '\0';
}

} // namespace

QString PhoneBookStore::Text(const char* field)
{
    return platform::FromCodePage(field, std::size_t{kTextField});
}

void PhoneBookStore::AppendSpeedDial(const SpeedDialEntry& entry)
{
    if (SpeedDials.size() >= static_cast<std::size_t>(kMaxSpeedDials))
        return;
    SpeedDials.push_back(entry);
    Terminate(SpeedDials.back().Name);
    Terminate(SpeedDials.back().FaxNumber);
}

bool PhoneBookStore::AppendGroup(const GroupEntry& group)
{
    if (Groups.size() >= static_cast<std::size_t>(kMaxGroups))
        return false;
    Groups.push_back(group);
    GroupEntry& g = Groups.back();
    Terminate(g.Name);
    // The count may not claim more slots than the group has.
    g.MemberCount = std::min<std::uint8_t>(g.MemberCount, kMaxMembers);
    return true;
}

void PhoneBookStore::AddSpeedDial(int index, const QString& name, const QString& number,
                                  const QString& groupName)
{
    if (SpeedDials.size() >= static_cast<std::size_t>(kMaxSpeedDials))
        return;
    SpeedDialEntry entry;
    entry.Index = index;
    TextToField(entry.Name, name, platform::ThreadCodePage());
    TextToField(entry.FaxNumber, number, platform::ThreadCodePage());
    SpeedDials.push_back(entry);
    bool warn = true;
    SetGroupMembership(groupName, index, true, warn);
}

int PhoneBookStore::FindFreeSpeedDialIndex() const
{
    const int index = SmallestUnused<kMaxSpeedDials>(SpeedDials, &SpeedDialEntry::Index);
    return index > 0 ? index : -1;
}

std::uint8_t PhoneBookStore::FindFreeGroupId() const
{
    // Ten groups and no more, whatever numbers a device reply gave them.
    if (Groups.size() < static_cast<std::size_t>(kMaxGroups))
        if (const int id = SmallestUnused<kMaxGroups>(Groups, &GroupEntry::GroupId); id > 0)
            return static_cast<std::uint8_t>(id);
    ShowMessageById(IDS_NO_FREE_GROUP, IDS_ADD_ENTRY, false);
    return kNoGroupId;
}

int PhoneBookStore::FindGroupPosition(const QString& name) const
{
    for (std::size_t i = 0; i < Groups.size(); ++i)
        if (Text(Groups[i].Name) == name)
            return static_cast<int>(i);
    return -1;
}

bool PhoneBookStore::CreateGroup(const QString& name)
{
    GroupEntry group;
    platform::CopyToField(group.Name, kTextField, name);
    group.GroupId = FindFreeGroupId();
    if (group.GroupId == kNoGroupId)
        return false;
    Groups.push_back(group);
    // The filter box shows what the store holds, so a name cut to fit its field stays findable.
    if (m_sink)
        m_sink->AppendGroupFilterItem(Text(group.Name));
    return true;
}

bool PhoneBookStore::SetGroupMembership(const QString& groupName, int index, bool add, bool& warn)
{
    if (groupName == resources::String(IDS_NO_GROUP))
        return true;
    const int pos = FindGroupPosition(groupName);
    return pos >= 0 && SetGroupMembershipAt(static_cast<std::size_t>(pos), index, add, warn);
}

bool PhoneBookStore::SetGroupMembershipAt(std::size_t position, int index, bool add, bool& warn)
{
    if (position >= Groups.size())
        return false;
    GroupEntry& g = Groups[position];
    std::uint8_t* const begin = std::begin(g.Members);
    std::uint8_t* const end = std::end(g.Members);

    if (!add) {
        if (index < 1 || index > 255)
            return true; // no slot can hold it
        for (std::uint8_t* slot = begin; slot != end; ++slot)
            if (*slot == index) {
                *slot = 0;
                if (g.MemberCount > 0)
                    --g.MemberCount;
            }
        return true;
    }

    // A slot holds one byte and 0 marks it free: other numbers cannot be members.
    if (index < 1 || index > kMaxSpeedDials)
        return false;
    if (std::find(begin, end, static_cast<std::uint8_t>(index)) != end)
        return true;
    std::uint8_t* const freeSlot = std::find(begin, end, std::uint8_t{0});
    if (g.MemberCount < kMaxMembers && freeSlot != end) {
        *freeSlot = static_cast<std::uint8_t>(index);
        ++g.MemberCount;
        return true;
    }
    if (warn) {
        ShowMessageById(IDS_GROUP_FULL, IDS_ADD_TO_GROUP, false);
        warn = false;
    }
    return false;
}

bool PhoneBookStore::SetGroupMembers(std::size_t position, const std::vector<int>& numbers)
{
    if (position >= Groups.size())
        return true;
    GroupEntry& g = Groups[position];
    std::fill(std::begin(g.Members), std::end(g.Members), std::uint8_t{0});
    g.MemberCount = 0;
    for (int number : numbers) {
        // A slot holds one byte and 0 marks it free.
        if (number < 1 || number > kMaxSpeedDials ||
            std::find(std::begin(g.Members), std::end(g.Members), static_cast<std::uint8_t>(number)) !=
                std::end(g.Members))
            continue;
        if (g.MemberCount >= kMaxMembers)
            return false;
        g.Members[g.MemberCount++] = static_cast<std::uint8_t>(number);
    }
    return true;
}

void PhoneBookStore::RemoveFromAllGroups(int index)
{
    if (index < 1 || index > 255)
        return;
    for (GroupEntry& g : Groups)
        for (std::uint8_t& slot : g.Members)
            if (slot == index) {
                slot = 0;
                if (g.MemberCount > 0)
                    --g.MemberCount;
            }
}

bool PhoneBookStore::DeleteGroup(const QString& name)
{
    const int pos = FindGroupPosition(name);
    if (pos < 0)
        return false;
    Groups.erase(Groups.begin() + pos);
    if (m_sink)
        m_sink->DeleteGroupFilterItem(name);
    return true;
}

void PhoneBookStore::RenameGroup(const QString& oldName, const QString& newName)
{
    const int pos = FindGroupPosition(oldName);
    if (pos >= 0)
        platform::CopyToField(Groups[static_cast<std::size_t>(pos)].Name, kTextField, newName);
}

bool PhoneBookStore::DeleteSpeedDial(int index, const QString& name, const QString& faxNumber)
{
    const auto it = std::find_if(SpeedDials.begin(), SpeedDials.end(), [&](const SpeedDialEntry& e) {
        return e.Index == index && Text(e.Name) == name && Text(e.FaxNumber) == faxNumber;
    });
    if (it == SpeedDials.end())
        return false;
    SpeedDials.erase(it);
    RemoveFromAllGroups(index);
    return true;
}

void PhoneBookStore::ClearSpeedDials()
{
    std::vector<SpeedDialEntry>().swap(SpeedDials);
}

void PhoneBookStore::ClearGroups()
{
    std::vector<GroupEntry>().swap(Groups);
}

PhoneBookStore& TheStore()
{
    static PhoneBookStore store;
    return store;
}
