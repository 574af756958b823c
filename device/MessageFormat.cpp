// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/MessageFormat.h"

#include "app/Log.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// A group's id byte carries GroupId plus this offset; ReadGroupList subtracts it again, with 8-bit
// wrap-around both ways.
constexpr std::uint8_t kGroupIdOffset = 200;

// Least significant byte first: 0x11223344 is written as 44 33 22 11.
void PutLe32(char* out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetLe32(const char* in)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

QByteArray Header(std::int32_t command, std::int32_t dataType, std::size_t dataLen, std::int32_t status = 0)
{
    MsgHead head;
    head.Command = command;
    head.DataType = dataType;
    head.Status = status;
    head.DataLen = static_cast<std::uint32_t>(dataLen);
    return head.Encode();
}

// A payload: the data type, the count (low 8 bits), then one record per entry in a zeroed
// buffer. The device never holds more than the store's limit, so nothing beyond it is sent.
template <typename Entry, typename WriteRecord>
QByteArray BuildPayload(std::int32_t dataType, const std::vector<Entry>& entries, int limit,
                        std::size_t recordSize, WriteRecord writeRecord)
{
    // The count byte keeps only the low 8 bits of the capped count. Example: 3 speed dials of 65
    // bytes give a payload of 2 + 195 = 197 bytes. Record bytes that writeRecord leaves alone stay
    // zero.
    const std::size_t count = std::min(entries.size(), static_cast<std::size_t>(limit));
    QByteArray payload(static_cast<qsizetype>(2 + recordSize * count), '\0');
    payload[0] = static_cast<char>(dataType);
    payload[1] = static_cast<char>(count & 0xFF);
    for (std::size_t i = 0; i < count; ++i)
        writeRecord(entries[i], payload.data() + 2 + recordSize * i);
    return payload;
}

// The records of a received list message, limited to the bytes really there.
struct ReceivedList
{
    const char* records = nullptr;
    std::size_t announced = 0; // the count byte
    std::size_t present = 0;   // the records that lie wholly inside the message
    bool countPresent = false;
};

ReceivedList ListIn(const char* message, std::size_t length, std::size_t recordSize)
{
    ReceivedList list;
    if (length < static_cast<std::size_t>(kMsgHeadSize))
        return list;
    // Trusting only the smaller of DataLen and the bytes actually present keeps every record read
    // inside the buffer. Example: DataLen 300 but 132 payload bytes present gives present =
    // min(count, 130 / 65) = 2 speed-dial records.
    const std::size_t payloadSize =
        std::min<std::size_t>(MsgHead::Decode(message).DataLen, length - kMsgHeadSize);
    // Without the type and count bytes, the list stays empty: records null, present 0, and
    // countPresent false.
    if (payloadSize < 2)
        return list;
    list.countPresent = true;
    list.records = message + kMsgHeadSize + 2;
    list.announced = static_cast<unsigned char>(message[kMsgHeadSize + 1]);
    list.present = std::min(list.announced, (payloadSize - 2) / recordSize);
    return list;
}

} // namespace

QByteArray MsgHead::Encode() const
{
    // Starts zero-filled, so bytes 12–15 and 24–31, which hold no field, go out as zero; Decode
    // ignores them.
    QByteArray bytes(kMsgHeadSize, '\0');
    char* p = bytes.data();
    PutLe32(p + 0, Magic);
    PutLe32(p + 4, static_cast<std::uint32_t>(Command));
    PutLe32(p + 8, static_cast<std::uint32_t>(DataType));
    PutLe32(p + 16, static_cast<std::uint32_t>(Status));
    PutLe32(p + 20, DataLen);
    return bytes;
}

MsgHead MsgHead::Decode(const char* bytes)
{
    MsgHead head;
    head.Magic = GetLe32(bytes + 0);
    head.Command = static_cast<std::int32_t>(GetLe32(bytes + 4));
    head.DataType = static_cast<std::int32_t>(GetLe32(bytes + 8));
    head.Status = static_cast<std::int32_t>(GetLe32(bytes + 16));
    head.DataLen = GetLe32(bytes + 20);
    return head;
}

QByteArray EncodeMessage(std::int32_t command, std::int32_t dataType, const QByteArray& payload,
                         std::int32_t status)
{
    return Header(command, dataType, static_cast<std::size_t>(payload.size()), status) + payload;
}

QByteArray Preamble()
{
    return QByteArrayLiteral("@FAX");
}

QList<QByteArray> ReadRequestPieces()
{
    // A read request has no payload, so its header carries DataLen 0 and is followed by no third
    // piece.
    return {Preamble(), Header(MSG_CMD_READ, MSG_DATA_SPEEDDIAL, 0)};
}

QByteArray SpeedDialPayload(const PhoneBookData& data)
{
    return BuildPayload(MSG_DATA_SPEEDDIAL, data.SpeedDials, kMaxSpeedDials, kSpeedDialRecordSize,
                        [](const SpeedDialEntry& e, char* record) {
                            record[0] = static_cast<char>(e.Index & 0xFF);
                            std::memcpy(record + kRecordNameAt, e.Name, kTextBytes);
                            std::memcpy(record + kSpeedDialFaxAt, e.FaxNumber, kTextBytes);
                        });
}

QByteArray GroupPayload(const PhoneBookData& data)
{
    return BuildPayload(
        MSG_DATA_GROUP, data.Groups, kMaxGroups, kGroupRecordSize, [](const GroupEntry& g, char* record) {
            record[0] = static_cast<char>(static_cast<std::uint8_t>(g.GroupId + kGroupIdOffset));
            std::memcpy(record + kRecordNameAt, g.Name, kTextBytes);
            // Only occupied slots travel, in slot order; the count is theirs, not
            // MemberCount.
            std::uint8_t k = 0;
            // Empty slots (value 0) are skipped, so members {5, 0, 7} travel as 5, 7 with a count
            // of 2. Slots after the last one copied stay zero.
            for (const std::uint8_t member : g.Members)
                if (member != 0)
                    record[kGroupMembersAt + k++] = static_cast<char>(member);
            record[kGroupMemberCountAt] = static_cast<char>(k);
        });
}

QList<QByteArray> SpeedDialWritePieces(const PhoneBookData& data)
{
    QByteArray payload = SpeedDialPayload(data);
    QByteArray header = Header(MSG_CMD_WRITE, MSG_DATA_SPEEDDIAL, static_cast<std::size_t>(payload.size()));
    return {Preamble(), header, payload};
}

QList<QByteArray> GroupWritePieces(const PhoneBookData& data)
{
    QByteArray payload = GroupPayload(data);
    QByteArray header = Header(MSG_CMD_WRITE, MSG_DATA_GROUP, static_cast<std::size_t>(payload.size()));
    // Unlike SpeedDialWritePieces, this starts with the header and sends no preamble.
    return {header, payload};
}

// The checks run in a fixed order. A wrong magic is ignored without a log line. A status message
// is accepted whatever command is pending. A read or write is accepted only when it matches the
// pending command. Anything else is logged as a mismatch, with one line for each side that is a
// known command.
MessageCheck CheckMessage(const MsgHead& head, std::int32_t pendingCommand)
{
    if (head.Magic != kMsgMagic)
        return MessageCheck::Ignore;
    if (head.Command == MSG_CMD_STATUS)
        return MessageCheck::Accept;
    if ((head.Command == MSG_CMD_READ || head.Command == MSG_CMD_WRITE) && head.Command == pendingCommand)
        return MessageCheck::Accept;

    QString text = QStringLiteral("请求的命令与上报的命令不一致\r\n");
    if (pendingCommand == MSG_CMD_READ)
        text += QStringLiteral("请求的命令：读取\r\n");
    else if (pendingCommand == MSG_CMD_WRITE)
        text += QStringLiteral("请求的命令：写入\r\n");
    if (head.Command == MSG_CMD_READ)
        text += QStringLiteral("上报的命令：读取\r\n");
    else if (head.Command == MSG_CMD_WRITE)
        text += QStringLiteral("上报的命令：写入\r\n");
    WriteLog(text, kLogPlain);
    return MessageCheck::Mismatch;
}

void LogStatus(std::int32_t status)
{
    static const char* const kStatusTexts[] = {
        "msgHead.Status = 0：成功",           "msgHead.Status = 1：设备返回错误 1",
        "msgHead.Status = 2：设备返回错误 2", "msgHead.Status = 3：设备返回错误 3",
        "msgHead.Status = 4：设备返回错误 4", "msgHead.Status = 5：设备返回错误 5",
        "msgHead.Status = 6：设备返回错误 6",
    };
    // The range check comes before indexing, so a negative or unknown status logs the generic line
    // instead of reading outside the table.
    if (status >= 0 && status < static_cast<std::int32_t>(std::size(kStatusTexts)))
        WriteLog(QString::fromUtf8(kStatusTexts[status]), kLogPlain);
    else
        WriteLog(QStringLiteral("msgHead.Status = Error"), kLogPlain);
}

bool ReadSpeedDialList(PhoneBookData& data, const char* message, std::size_t length)
{
    // A buffer shorter than a header returns before the list is touched, so `data` keeps its old
    // entries.
    if (length < static_cast<std::size_t>(kMsgHeadSize))
        return false;
    const ReceivedList list = ListIn(message, length, kSpeedDialRecordSize);
    // From here on the old entries are gone, even when the message holds no records.
    std::vector<SpeedDialEntry>().swap(data.SpeedDials);
    const char* record = list.records;
    for (std::size_t i = 0; i < list.present; ++i, record += kSpeedDialRecordSize) {
        SpeedDialEntry entry;
        entry.Index = static_cast<unsigned char>(record[0]);
        std::memcpy(entry.Name, record + kRecordNameAt, kTextBytes);
        std::memcpy(entry.FaxNumber, record + kSpeedDialFaxAt, kTextBytes);
        AppendSpeedDial(data, entry);
    }
    WriteLog(QStringLiteral("速拨号个数 = %1").arg(list.announced), kLogPlain);

    // The list counts as whole only when the count byte arrived and the stored size equals it.
    // Records missing from the message, and any entry that AppendSpeedDial did not add, make this
    // false.
    const bool whole = list.countPresent && data.SpeedDials.size() == list.announced;
    if (!whole)
        WriteLog(QStringLiteral("速拨号列表不完整：只读取 %1 个").arg(data.SpeedDials.size()), kLogPlain);
    return whole;
}

bool ReadGroupList(PhoneBookData& data, const char* message, std::size_t length)
{
    if (length < static_cast<std::size_t>(kMsgHeadSize))
        return false;
    const ReceivedList list = ListIn(message, length, kGroupRecordSize);
    std::vector<GroupEntry>().swap(data.Groups);
    bool whole = list.countPresent;
    const char* record = list.records;
    for (std::size_t i = 0; i < list.present; ++i, record += kGroupRecordSize) {
        GroupEntry group;
        // The subtraction wraps in 8 bits: an id byte of 203 gives GroupId 3.
        group.GroupId = static_cast<std::uint8_t>(static_cast<unsigned char>(record[0]) - kGroupIdOffset);
        std::memcpy(group.Name, record + kRecordNameAt, kTextBytes);
        const int k = static_cast<unsigned char>(record[kGroupMemberCountAt]);
        // The count is clamped before the copy, so no more than kMaxMembers bytes go into Members.
        // Such a group is kept but marks the list as not whole.
        const int kept = std::min(k, kMaxMembers);
        if (kept != k) {
            WriteLog(QStringLiteral("组成员个数 = %1，超出 %2，只读取 %2 个").arg(k).arg(kMaxMembers),
                     kLogPlain);
            whole = false;
        }
        group.MemberCount = static_cast<std::uint8_t>(kept);
        std::memcpy(group.Members, record + kGroupMembersAt, static_cast<std::size_t>(kept));
        AppendGroup(data, group);
    }
    // Catches both records missing from the message and groups that AppendGroup did not add.
    if (data.Groups.size() != list.announced)
        whole = false;
    if (!whole)
        WriteLog(QStringLiteral("组列表不完整：只读取 %1 个").arg(data.Groups.size()), kLogPlain);
    WriteLog(QStringLiteral("组个数 = %1").arg(list.announced), kLogPlain);
    return whole;
}
