// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "phonebook/PhoneBookData.h"

#include <QByteArray>
#include <QList>
#include <cstdint>

inline constexpr std::uint32_t kMsgMagic = 0x4D465031; // "1PFM"
inline constexpr std::int32_t MSG_CMD_READ = 15;
inline constexpr std::int32_t MSG_CMD_WRITE = 16;
inline constexpr std::int32_t MSG_CMD_STATUS = 17;
inline constexpr std::int32_t MSG_DATA_SPEEDDIAL = 1;
inline constexpr std::int32_t MSG_DATA_GROUP = 2;
inline constexpr int kMsgHeadSize = 32;

/// A list record: an id byte and the name's text bytes (its terminator does not travel), then
/// the fax number's text bytes (a speed dial) or a member count and the member slots (a group).
inline constexpr int kRecordNameAt = 1;
inline constexpr int kSpeedDialFaxAt = kRecordNameAt + kTextBytes;
inline constexpr int kSpeedDialRecordSize = kSpeedDialFaxAt + kTextBytes;
inline constexpr int kGroupMemberCountAt = kRecordNameAt + kTextBytes;
inline constexpr int kGroupMembersAt = kGroupMemberCountAt + 1;
inline constexpr int kGroupRecordSize = kGroupMembersAt + kMaxMembers;
static_assert(kSpeedDialRecordSize == 65 && kGroupRecordSize == 133, "the device's record sizes");

/// The 32-byte header, decoded from or encoded to little-endian bytes.
struct MsgHead
{
    std::uint32_t Magic = kMsgMagic;
    std::int32_t Command = 0;
    std::int32_t DataType = 0;
    std::int32_t Status = 0;
    std::uint32_t DataLen = 0;

    [[nodiscard]] QByteArray Encode() const;
    /// Decodes the first 32 bytes; the caller guarantees they exist.
    [[nodiscard]] static MsgHead Decode(const char* bytes);
};

/// One whole message in one block: the header (with DataLen = the payload's size), then the payload.
/// What a device sends; requests go out as separate pieces instead.
[[nodiscard]] QByteArray EncodeMessage(std::int32_t command, std::int32_t dataType, const QByteArray& payload,
                                       std::int32_t status = 0);

/// The preamble "@FAX".
[[nodiscard]] QByteArray Preamble();

/// The separate writes of each request, in order: preamble, header, payload.
[[nodiscard]] QList<QByteArray> ReadRequestPieces();
[[nodiscard]] QList<QByteArray> SpeedDialWritePieces(const PhoneBookData& data);
[[nodiscard]] QList<QByteArray> GroupWritePieces(const PhoneBookData& data);
[[nodiscard]] QByteArray SpeedDialPayload(const PhoneBookData& data);
[[nodiscard]] QByteArray GroupPayload(const PhoneBookData& data);

/// What checking a received message decided.
enum class MessageCheck { Ignore, Mismatch, Accept };

/// Checks magic and command against the pending command; logs the mismatch lines.
MessageCheck CheckMessage(const MsgHead& head, std::int32_t pendingCommand);
/// Logs the status line of an accepted message.
void LogStatus(std::int32_t status);

/// Reads a speed-dial list message (header and DataLen payload bytes; `length` is the number of
/// bytes at `message`) into `data` and logs the count. Never reads past the message: records
/// that the message announces but does not hold, and entries beyond 200, are left out and logged.
/// False when something was left out (`data` then holds what fitted).
bool ReadSpeedDialList(PhoneBookData& data, const char* message, std::size_t length);
/// Reads a group list message into `data`. Missing records, groups beyond 10 and members beyond 99
/// are left out and logged; false when something was left out.
bool ReadGroupList(PhoneBookData& data, const char* message, std::size_t length);
