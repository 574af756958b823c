// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/PhoneBookStore.h"
#include "resources/Ids.h"

#include "app/ResourceBundle.h"
#include "phonebook/FieldText.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Writes the text into the field; true when the field's bytes changed.
bool PutText(char (&field)[kTextField], const QString& text)
{
    // The field is built in a zeroed buffer with the thread's code page and all 33 bytes are
    // compared, so a text that encodes to the stored bytes leaves the field, and with it the
    // revision, alone.
    char bytes[kTextField] = {};
    TextToField(bytes, text, platform::ThreadCodePage());
    if (std::memcmp(bytes, field, kTextField) == 0)
        return false;
    std::memcpy(field, bytes, kTextField);
    return true;
}

// The smallest number 1..Max that no element uses as its number, or 0.
template <int Max, typename Entry, typename Number>
int SmallestUnused(const std::vector<Entry>& entries, Number Entry::*number)
{
    // Numbers outside 1..Max are ignored rather than marked, so an odd number from a device reply
    // cannot index past the table; with numbers {1, 2, 4} the result is 3.
    bool used[static_cast<std::size_t>(Max) + 1] = {};
    for (const Entry& e : entries)
        if (e.*number >= 1 && e.*number <= Max)
            used[static_cast<std::size_t>(e.*number)] = true;
    for (int i = 1; i <= Max; ++i)
        if (!used[i])
            return i;
    return 0;
}

// Clears every slot of the group that holds the number; true when one did.
bool RemoveMember(GroupEntry& g, int number)
{
    if (number < 1 || number > 255)
        return false; // no slot can hold it
    bool removed = false;
    // Every slot holding the number is cleared, not just the first, and MemberCount drops once per
    // cleared slot but never below 0.
    for (std::uint8_t& slot : g.Members)
        if (slot == number) {
            slot = 0;
            if (g.MemberCount > 0)
                --g.MemberCount;
            removed = true;
        }
    return removed;
}

} // namespace

PhoneBookStore::PhoneBookStore(QObject* parent) : QObject(parent) {}

QString PhoneBookStore::Text(const char* field)
{
    return platform::FromCodePage(field, std::size_t{kTextField});
}

void PhoneBookStore::Raise()
{
    // Called after each change this file makes to m_data, before its signals are emitted.
    ++m_revision;
}

void PhoneBookStore::SetDeviceRevision(std::uint64_t revision)
{
    // Changed is emitted only when the recorded revision actually moves.
    if (m_deviceRevision == revision)
        return;
    m_deviceRevision = revision;
    emit Changed();
}

// Builds the new phonebook in a local through AppendSpeedDial and AppendGroup, which terminate the
// text fields and cap MemberCount at 99. A repeated number, or more than 200 entries or 10 groups,
// returns before m_data is touched.
PhoneBookStore::Result PhoneBookStore::ReplaceAll(const PhoneBookData& data)
{
    if (RepeatedNumber(data) >= 0)
        return Result::RepeatedNumber;
    PhoneBookData kept;
    for (const SpeedDialEntry& e : data.SpeedDials)
        if (!AppendSpeedDial(kept, e))
            return Result::StoreFull;
    for (const GroupEntry& g : data.Groups)
        if (!AppendGroup(kept, g))
            return Result::StoreFull;
    m_data = std::move(kept);
    // Always a new revision, even for the same bytes: what the device holds is decided by the
    // caller (a read marks it, a restored backup does not).
    Raise();
    emit Replaced();
    emit Changed();
    return Result::Done;
}

PhoneBookStore::Result PhoneBookStore::AddEntry(int number, const QString& name, const QString& faxNumber)
{
    // The checks run in this order, so a number outside 1..200 is BadNumber even in a full store,
    // and a used number is NumberInUse before fullness is looked at.
    if (number < 1 || number > kMaxSpeedDials)
        return Result::BadNumber;
    if (FindEntry(number))
        return Result::NumberInUse;
    if (IsFull())
        return Result::StoreFull;
    SpeedDialEntry entry;
    entry.Index = number;
    PutText(entry.Name, name);
    PutText(entry.FaxNumber, faxNumber);
    m_data.SpeedDials.push_back(entry);
    Raise();
    emit EntryAdded(number);
    emit Changed();
    return Result::Done;
}

PhoneBookStore::Result PhoneBookStore::ModifyEntry(int number, const std::optional<QString>& name,
                                                   const std::optional<QString>& faxNumber)
{
    const auto it = std::find_if(m_data.SpeedDials.begin(), m_data.SpeedDials.end(),
                                 [number](const SpeedDialEntry& e) { return e.Index == number; });
    if (it == m_data.SpeedDials.end())
        return Result::NoSuchEntry;
    bool changed = false;
    // PutText comes before `|| changed`, so the fax is still written after the name changed; the
    // other order would skip it by short-circuit.
    if (name)
        changed = PutText(it->Name, *name) || changed;
    if (faxNumber)
        changed = PutText(it->FaxNumber, *faxNumber) || changed;
    // Done is returned even when neither text changed; then no revision or signal follows.
    if (changed) {
        Raise();
        emit EntryChanged(number);
        emit Changed();
    }
    return Result::Done;
}

PhoneBookStore::Result PhoneBookStore::DeleteEntry(int number)
{
    const auto it = std::find_if(m_data.SpeedDials.begin(), m_data.SpeedDials.end(),
                                 [number](const SpeedDialEntry& e) { return e.Index == number; });
    if (it == m_data.SpeedDials.end())
        return Result::NoSuchEntry;
    // Only the first entry with the number is erased.
    m_data.SpeedDials.erase(it);
    // No group may refer to a deleted number (unless another entry still bears it).
    if (!FindEntry(number))
        for (GroupEntry& g : m_data.Groups)
            RemoveMember(g, number);
    Raise();
    emit EntryRemoved(number);
    emit Changed();
    return Result::Done;
}

const SpeedDialEntry* PhoneBookStore::FindEntry(int number) const
{
    for (const SpeedDialEntry& e : m_data.SpeedDials)
        if (e.Index == number)
            return &e;
    return nullptr;
}

int PhoneBookStore::FindFreeNumber() const
{
    // SmallestUnused gives 0 when all of 1..200 are taken; that becomes -1 here.
    const int index = SmallestUnused<kMaxSpeedDials>(m_data.SpeedDials, &SpeedDialEntry::Index);
    return index > 0 ? index : -1;
}

std::uint8_t PhoneBookStore::FindFreeGroupId() const
{
    // Ten groups and no more, whatever numbers a device reply gave them.
    if (m_data.Groups.size() < static_cast<std::size_t>(kMaxGroups))
        if (const int id = SmallestUnused<kMaxGroups>(m_data.Groups, &GroupEntry::GroupId); id > 0)
            return static_cast<std::uint8_t>(id);
    // kNoGroupId (255) is the answer both when 10 groups are held and when none of 1..10 is free.
    return kNoGroupId;
}

int PhoneBookStore::FindGroupPosition(const QString& name) const
{
    // Names are compared as decoded text; when two groups share a name, the first in list order is
    // found.
    for (std::size_t i = 0; i < m_data.Groups.size(); ++i)
        if (Text(m_data.Groups[i].Name) == name)
            return static_cast<int>(i);
    return -1;
}

int PhoneBookStore::FindGroupById(int groupId) const
{
    for (std::size_t i = 0; i < m_data.Groups.size(); ++i)
        if (m_data.Groups[i].GroupId == groupId)
            return static_cast<int>(i);
    return -1;
}

PhoneBookStore::Result PhoneBookStore::CreateGroup(const QString& name)
{
    GroupEntry group;
    // The name is set before the id is sought; on NoFreeGroup the group is dropped and the store
    // is unchanged.
    platform::CopyToField(group.Name, kTextField, name);
    group.GroupId = FindFreeGroupId();
    if (group.GroupId == kNoGroupId)
        return Result::NoFreeGroup;
    m_data.Groups.push_back(group);
    Raise();
    emit GroupsChanged();
    emit Changed();
    return Result::Done;
}

PhoneBookStore::Result PhoneBookStore::DeleteGroup(const QString& name)
{
    const int pos = FindGroupPosition(name);
    return pos < 0 ? Result::NoSuchGroup : DeleteGroupAt(static_cast<std::size_t>(pos));
}

PhoneBookStore::Result PhoneBookStore::DeleteGroupAt(std::size_t position)
{
    if (position >= m_data.Groups.size())
        return Result::NoSuchGroup;
    // Members are speed-dial numbers, not group positions, so removing a group needs no change
    // elsewhere.
    m_data.Groups.erase(m_data.Groups.begin() + static_cast<std::ptrdiff_t>(position));
    Raise();
    emit GroupsChanged();
    emit Changed();
    return Result::Done;
}

PhoneBookStore::Result PhoneBookStore::RenameGroup(const QString& oldName, const QString& newName)
{
    const int pos = FindGroupPosition(oldName);
    return pos < 0 ? Result::NoSuchGroup : RenameGroupAt(static_cast<std::size_t>(pos), newName);
}

PhoneBookStore::Result PhoneBookStore::RenameGroupAt(std::size_t position, const QString& newName)
{
    if (position >= m_data.Groups.size())
        return Result::NoSuchGroup;
    char(&field)[kTextField] = m_data.Groups[position].Name;
    // The name the user left as it was keeps its bytes, even where this code page cannot say them.
    if (newName == Text(field))
        return Result::Done;
    char bytes[kTextField] = {};
    platform::CopyToField(bytes, kTextField, newName);
    // A new text may still encode to the stored bytes; then too nothing changes and no signal is
    // sent.
    if (std::memcmp(bytes, field, kTextField) == 0)
        return Result::Done;
    std::memcpy(field, bytes, kTextField);
    Raise();
    emit GroupsChanged();
    emit Changed();
    return Result::Done;
}

PhoneBookStore::Result PhoneBookStore::SetGroupMembership(const QString& groupName, int number, bool member)
{
    // The IDS_NO_GROUP label stands for no group at all: setting membership in it is accepted and
    // does nothing.
    if (groupName == resources::String(IDS_NO_GROUP))
        return Result::Done;
    const int pos = FindGroupPosition(groupName);
    if (pos < 0)
        return Result::NoSuchGroup;
    return SetGroupMembershipAt(static_cast<std::size_t>(pos), number, member);
}

PhoneBookStore::Result PhoneBookStore::SetGroupMembershipAt(std::size_t position, int number, bool member)
{
    if (position >= m_data.Groups.size())
        return Result::NoSuchGroup;
    GroupEntry& g = m_data.Groups[position];
    std::uint8_t* const begin = std::begin(g.Members);
    std::uint8_t* const end = std::end(g.Members);

    // Removing a number that is not a member still returns Done, with no revision or signal.
    if (!member) {
        if (RemoveMember(g, number)) {
            Raise();
            emit GroupsChanged();
            emit Changed();
        }
        return Result::Done;
    }
    // A slot holds one byte and 0 marks it free: other numbers cannot be members.
    if (number < 1 || number > kMaxSpeedDials)
        return Result::BadNumber;
    // An existing member gives Done with no change, so this path never stores a number twice.
    if (std::find(begin, end, static_cast<std::uint8_t>(number)) != end)
        return Result::Done;
    std::uint8_t* const freeSlot = std::find(begin, end, std::uint8_t{0});
    // The first zero slot is reused, so members need not be packed; the group counts as full when
    // 99 members are counted or no slot is zero.
    if (g.MemberCount >= kMaxMembers || freeSlot == end)
        return Result::GroupFull;
    *freeSlot = static_cast<std::uint8_t>(number);
    ++g.MemberCount;
    Raise();
    emit GroupsChanged();
    emit Changed();
    return Result::Done;
}

PhoneBookStore::Result PhoneBookStore::SetGroupMembers(std::size_t position, const std::vector<int>& numbers)
{
    if (position >= m_data.Groups.size())
        return Result::NoSuchGroup;
    // Works on a copy so that m_data changes only once, at the end, and only when the result
    // differs.
    GroupEntry g = m_data.Groups[position];
    std::fill(std::begin(g.Members), std::end(g.Members), std::uint8_t{0});
    g.MemberCount = 0;
    Result result = Result::Done;
    // Numbers are packed from slot 0 in the given order, skipping out-of-range and repeated ones:
    // {3, 3, 0, 7} gives slots {3, 7} and count 2.
    for (int number : numbers) {
        // A slot holds one byte and 0 marks it free.
        if (number < 1 || number > kMaxSpeedDials ||
            std::find(std::begin(g.Members), std::end(g.Members), static_cast<std::uint8_t>(number)) !=
                std::end(g.Members))
            continue;
        // Past 99 members the rest are dropped and GroupFull is returned, but the members taken so
        // far are still stored.
        if (g.MemberCount >= kMaxMembers) {
            result = Result::GroupFull;
            break;
        }
        g.Members[g.MemberCount++] = static_cast<std::uint8_t>(number);
    }
    if (!(g == m_data.Groups[position])) {
        m_data.Groups[position] = g;
        Raise();
        emit GroupsChanged();
        emit Changed();
    }
    return result;
}
