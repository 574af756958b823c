// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phonebook as a value: what a device read, a backup, an export or a sync plan hold.
#include <cstdint>
#include <vector>

inline constexpr int kMaxSpeedDials = 200;
inline constexpr int kMaxGroups = 10;
inline constexpr int kMaxMembers = 99;
/// A name or fax number field: 32 bytes of 8-bit text (what the device holds) and the terminator.
inline constexpr int kTextBytes = 32;
inline constexpr int kTextField = kTextBytes + 1;
/// The characters a user may type into a name or number: no more than the field has bytes.
inline constexpr int kTextChars = kTextBytes;
inline constexpr std::uint8_t kNoGroupId = 255;

struct SpeedDialEntry
{
    std::int32_t Index = 0;
    char Name[kTextField] = {};
    char FaxNumber[kTextField] = {};

    bool operator==(const SpeedDialEntry&) const = default;
};

struct GroupEntry
{
    std::uint8_t GroupId = 0;
    char Name[kTextField] = {};
    std::uint8_t MemberCount = 0;
    std::uint8_t Members[kMaxMembers] = {};

    bool operator==(const GroupEntry&) const = default;
};

/// The speed-dial entries and the groups, in the order the device gave them or they were added.
struct PhoneBookData
{
    std::vector<SpeedDialEntry> SpeedDials;
    std::vector<GroupEntry> Groups;

    bool operator==(const PhoneBookData&) const = default;
};

/// Appends an entry as it is (device replies, backups); false once 200 are held. The text fields
/// are kept terminated.
bool AppendSpeedDial(PhoneBookData& data, const SpeedDialEntry& entry);
/// Appends a group as it is; false once 10 are held. The name is kept terminated and MemberCount
/// at most 99.
bool AppendGroup(PhoneBookData& data, const GroupEntry& group);
/// The first speed-dial number that two entries share, or -1. Such a phonebook is damaged: a
/// number must name one entry.
[[nodiscard]] int RepeatedNumber(const PhoneBookData& data);
/// The first group number that two groups share, or -1: damaged the same way.
[[nodiscard]] int RepeatedGroupId(const PhoneBookData& data);
