// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "phonebook/PhoneBookData.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

/// The working copy of the device's phonebook: the one owner of its entries and groups. Changed
/// only through the operations below, each of which raises the revision and emits its signal when
/// it changed something (and only then); views read it and follow the signals. It reports what
/// went wrong as a result and shows nothing. User-interface thread only.
class PhoneBookStore final : public QObject
{
    Q_OBJECT
public:
    /// What an operation did.
    enum class Result {
        Done,           ///< done, or nothing was to be done
        NoFreeGroup,    ///< all ten group numbers are taken (message 117/171)
        GroupFull,      ///< the group holds 99 members (message 128/154)
        StoreFull,      ///< the store holds 200 entries
        NumberInUse,    ///< another entry has that speed-dial number
        BadNumber,      ///< a speed-dial number outside 1..200
        NoSuchEntry,    ///< no entry has that number (it was deleted)
        NoSuchGroup,    ///< no group has that name or position
        RepeatedNumber, ///< two entries of a phonebook to be taken share a number
    };

    explicit PhoneBookStore(QObject* parent = nullptr);

    [[nodiscard]] const PhoneBookData& Data() const { return m_data; }
    [[nodiscard]] const std::vector<SpeedDialEntry>& SpeedDials() const { return m_data.SpeedDials; }
    [[nodiscard]] const std::vector<GroupEntry>& Groups() const { return m_data.Groups; }

    /// Raised by every change of entries or groups.
    [[nodiscard]] std::uint64_t Revision() const { return m_revision; }
    /// The revision the device is known to hold (set by a successful read or write).
    [[nodiscard]] std::uint64_t DeviceRevision() const { return m_deviceRevision; }
    /// The store differs from what the device last read or took.
    [[nodiscard]] bool IsModified() const { return m_revision != m_deviceRevision; }
    /// The device holds `revision` now: the revision a read left, or the one whose bytes a
    /// write sent (so edits made while it ran still count as modified).
    void SetDeviceRevision(std::uint64_t revision);

    /// Replaces entries and groups whole (a device read, a backup). A phonebook whose numbers
    /// repeat is refused (RepeatedNumber), one beyond 200 entries or 10 groups too (StoreFull).
    Result ReplaceAll(const PhoneBookData& data);

    /// Adds an entry from user input, its texts cut to 32 characters and converted to the thread
    /// code page; in no group.
    Result AddEntry(int number, const QString& name, const QString& faxNumber);
    /// Changes the texts that are given; a text not given keeps its stored bytes, and so does a
    /// given one whose bytes come out the same.
    Result ModifyEntry(int number, const std::optional<QString>& name,
                       const std::optional<QString>& faxNumber);
    /// Deletes the entry and takes it out of every group.
    Result DeleteEntry(int number);
    [[nodiscard]] const SpeedDialEntry* FindEntry(int number) const;
    /// Smallest number 1..200 no entry has, or -1.
    [[nodiscard]] int FindFreeNumber() const;
    [[nodiscard]] bool IsFull() const
    {
        return m_data.SpeedDials.size() >= static_cast<std::size_t>(kMaxSpeedDials);
    }

    /// Smallest free group number 1..10, or kNoGroupId when ten groups exist.
    [[nodiscard]] std::uint8_t FindFreeGroupId() const;
    /// Position in Groups() of the first group of that name, or -1.
    [[nodiscard]] int FindGroupPosition(const QString& name) const;
    /// Position in Groups() of the group with that number, or -1.
    [[nodiscard]] int FindGroupById(int groupId) const;
    [[nodiscard]] bool GroupNameExists(const QString& name) const { return FindGroupPosition(name) >= 0; }
    /// Appends a group with the smallest free number and no members.
    Result CreateGroup(const QString& name);
    /// Removes the first group of that name.
    Result DeleteGroup(const QString& name);
    /// Renames the first group bearing `oldName`; the same name keeps the stored bytes.
    Result RenameGroup(const QString& oldName, const QString& newName);
    /// The same for the group at that position: two groups may show the same text (a device's
    /// names in another code page), so the dialogs name a group by its number.
    Result DeleteGroupAt(std::size_t position);
    Result RenameGroupAt(std::size_t position, const QString& newName);
    /// Adds the number to or removes it from the first group of that name; the no-group text
    /// (string 110) changes nothing.
    Result SetGroupMembership(const QString& groupName, int number, bool member);
    /// The same for the group at that position, whatever its name. Adding a number already held
    /// takes no second slot; a removed member leaves its slot free.
    Result SetGroupMembershipAt(std::size_t position, int number, bool member);
    /// Makes `numbers` the members of the group at that position, in their order; numbers outside
    /// 1..200 and repeats are passed over. GroupFull, with the first 99 kept, when more would be
    /// members.
    Result SetGroupMembers(std::size_t position, const std::vector<int>& numbers);

    /// Texts of stored 8-bit fields in the thread code page.
    [[nodiscard]] static QString Text(const char* field);

signals:
    void EntryAdded(int number);
    void EntryChanged(int number);
    void EntryRemoved(int number);
    void GroupsChanged();
    void Replaced();
    /// After every change above, once; also when the device revision moved.
    void Changed();

private:
    void Raise();

    PhoneBookData m_data;
    std::uint64_t m_revision = 0;
    std::uint64_t m_deviceRevision = 0;
};
