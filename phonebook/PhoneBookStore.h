// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "phonebook/PhoneBookData.h"

#include <QString>
#include <cstdint>
#include <vector>

/// What the store touches of the main window: the group filter box.
class GroupFilterSink
{
public:
    virtual ~GroupFilterSink() = default;
    /// Appends a group name as the last item of the group filter box.
    virtual void AppendGroupFilterItem(const QString& name) = 0;
    /// Deletes the item of the first group of that name (the group the store has just deleted).
    virtual void DeleteGroupFilterItem(const QString& name) = 0;
};

/// The working copy of the device's phonebook. User-interface thread only.
class PhoneBookStore
{
public:
    std::vector<SpeedDialEntry> SpeedDials;
    std::vector<GroupEntry> Groups;

    void SetGroupFilterSink(GroupFilterSink* sink) { m_sink = sink; }

    /// Appends an entry as it is; ignored once the store holds 200 entries. The text fields are
    /// kept terminated.
    void AppendSpeedDial(const SpeedDialEntry& entry);
    /// Appends a group as it is (device replies); false once the store holds 10 groups. The name
    /// is kept terminated and MemberCount at most 99.
    bool AppendGroup(const GroupEntry& group);
    void AddSpeedDial(int index, const QString& name, const QString& number, const QString& groupName);
    [[nodiscard]] int FindFreeSpeedDialIndex() const;
    /// Smallest free group number 1..10; IDS_NO_FREE_GROUP and kNoGroupId when all are used.
    std::uint8_t FindFreeGroupId() const;
    [[nodiscard]] int FindGroupPosition(const QString& name) const;
    [[nodiscard]] bool GroupNameExists(const QString& name) const { return FindGroupPosition(name) >= 0; }
    bool CreateGroup(const QString& name);
    /// Adds the number to or removes it from the first group of that name; the no-group text
    /// changes nothing (true). False for a name no group bears, for a full group (IDS_GROUP_FULL
    /// when `warn` is set, which clears it) and for adding a number outside 1..200.
    bool SetGroupMembership(const QString& groupName, int index, bool add, bool& warn);
    /// The same for the group at that position, whatever its name (a device may send a group
    /// named like the no-group text). False for a position outside `Groups`.
    bool SetGroupMembershipAt(std::size_t position, int index, bool add, bool& warn);
    /// Makes `numbers` the members of the group at that position, in their order; numbers outside
    /// 1..200 and repeats are passed over. False, with the first 99 kept, when more would be
    /// members. A position outside `Groups` changes nothing.
    bool SetGroupMembers(std::size_t position, const std::vector<int>& numbers);
    void RemoveFromAllGroups(int index);
    bool DeleteGroup(const QString& name);
    void RenameGroup(const QString& oldName, const QString& newName);
    bool DeleteSpeedDial(int index, const QString& name, const QString& faxNumber);
    void ClearSpeedDials();
    void ClearGroups();

    /// Texts of stored 8-bit fields in the thread code page.
    [[nodiscard]] static QString Text(const char* field);

private:
    GroupFilterSink* m_sink = nullptr;
};

/// The one store of the process.
PhoneBookStore& TheStore();
