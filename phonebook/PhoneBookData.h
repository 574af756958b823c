// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phonebook as a value: what a device read, a backup, an export or a sync plan hold.
#include <cstdint>
#include <vector>

inline constexpr int kMaxSpeedDials = 200;
inline constexpr int kMaxGroups = 10;
inline constexpr int kMaxMembers = 99;
inline constexpr int kTextField = 33; // 32 bytes of 8-bit text and the terminator
inline constexpr std::uint8_t kNoGroupId = 255;

struct SpeedDialEntry
{
    std::int32_t Index = 0;
    char Name[kTextField] = {};
    char FaxNumber[kTextField] = {};
};

struct GroupEntry
{
    std::uint8_t GroupId = 0;
    char Name[kTextField] = {};
    std::uint8_t MemberCount = 0;
    std::uint8_t Members[kMaxMembers] = {};
};

/// The speed-dial entries and the groups, in the order the device gave them or they were added.
struct PhoneBookData
{
    std::vector<SpeedDialEntry> SpeedDials;
    std::vector<GroupEntry> Groups;
};
