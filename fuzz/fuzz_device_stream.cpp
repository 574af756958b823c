// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary byte streams, cut into chunks whose sizes come from the input, go through the framer,
// the message check and the list readers into a store; the store must keep its limits.
#include "device/Framer.h"
#include "device/MessageFormat.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzCheck.h"
#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Counts the member slots holding a nonzero value, zero being an empty slot, so that CheckLimits
// can compare the slots in use with MemberCount.
int Occupied(const GroupEntry& g)
{
    return static_cast<int>(
        std::count_if(std::begin(g.Members), std::end(g.Members), [](std::uint8_t m) { return m != 0; }));
}

// Each text field must end in a zero in its last byte, so that reading it as a C string stays
// inside the field. Converting each name with Text runs that conversion on whatever bytes the
// stream left in it.
void CheckLimits(const PhoneBookData& store)
{
    FUZZ_CHECK(store.SpeedDials.size() <= static_cast<std::size_t>(kMaxSpeedDials));
    FUZZ_CHECK(store.Groups.size() <= static_cast<std::size_t>(kMaxGroups));
    for (const SpeedDialEntry& e : store.SpeedDials) {
        FUZZ_CHECK(e.Name[kTextField - 1] == '\0');
        FUZZ_CHECK(e.FaxNumber[kTextField - 1] == '\0');
        (void)PhoneBookStore::Text(e.Name);
    }
    for (const GroupEntry& g : store.Groups) {
        FUZZ_CHECK(g.Name[kTextField - 1] == '\0');
        FUZZ_CHECK(g.MemberCount <= kMaxMembers);
        // A group never has more occupied slots than its MemberCount says.
        FUZZ_CHECK(Occupied(g) <= g.MemberCount);
    }
}

// What the store sends must read back as the same store (groups with their members compacted).
void CheckRoundTrip(const PhoneBookData& store)
{
    // Each encoded message is the header, two further bytes and one fixed-size record per entry,
    // e.g. 3 speed dials give kMsgHeadSize + 2 + 3 × kSpeedDialRecordSize bytes.
    const QByteArray speedDials = EncodeMessage(MSG_CMD_READ, MSG_DATA_SPEEDDIAL, SpeedDialPayload(store));
    const QByteArray groups = EncodeMessage(MSG_CMD_READ, MSG_DATA_GROUP, GroupPayload(store));
    FUZZ_CHECK(speedDials.size() ==
               kMsgHeadSize + 2 + kSpeedDialRecordSize * qsizetype(store.SpeedDials.size()));
    FUZZ_CHECK(groups.size() == kMsgHeadSize + 2 + kGroupRecordSize * qsizetype(store.Groups.size()));

    // Starts empty, so the lists read back hold only what the two encoded messages carry; both
    // reads must succeed.
    PhoneBookData back;
    FUZZ_CHECK(ReadSpeedDialList(back, speedDials.constData(), std::size_t(speedDials.size())));
    FUZZ_CHECK(ReadGroupList(back, groups.constData(), std::size_t(groups.size())));
    FUZZ_CHECK(back.SpeedDials.size() == store.SpeedDials.size());
    for (std::size_t i = 0; i < store.SpeedDials.size(); ++i) {
        const SpeedDialEntry& a = store.SpeedDials[i];
        const SpeedDialEntry& b = back.SpeedDials[i];
        // Only the low byte of Index survives the round trip: an Index of 300 would read back as
        // 300 & 0xFF = 44.
        FUZZ_CHECK((a.Index & 0xFF) == b.Index);
        FUZZ_CHECK(std::memcmp(a.Name, b.Name, kTextField) == 0);
        FUZZ_CHECK(std::memcmp(a.FaxNumber, b.FaxNumber, kTextField) == 0);
    }
    FUZZ_CHECK(back.Groups.size() == store.Groups.size());
    for (std::size_t i = 0; i < store.Groups.size(); ++i) {
        const GroupEntry& a = store.Groups[i];
        const GroupEntry& b = back.Groups[i];
        FUZZ_CHECK(a.GroupId == b.GroupId);
        FUZZ_CHECK(std::memcmp(a.Name, b.Name, kTextField) == 0);
        // Members read back compacted: the zeros drop out and the order is kept, so slots {0, 5,
        // 0, 9} come back with MemberCount 2 and Members starting 5, 9.
        std::vector<std::uint8_t> members;
        for (std::uint8_t m : a.Members)
            if (m != 0)
                members.push_back(m);
        FUZZ_CHECK(b.MemberCount == members.size());
        FUZZ_CHECK(std::equal(members.begin(), members.end(), b.Members));
    }
    CheckLimits(back);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Sets DALVENA_DEBUG_CHANNEL to /dev/null, overwriting any value, and fixes the thread code
    // page at 936 for every input.
    setenv("DALVENA_DEBUG_CHANNEL", "/dev/null", 1);
    platform::SetThreadCodePageOverride(936);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The first input bit picks the command that counts as pending; CheckMessage judges every
    // delivered message against it.
    const std::int32_t pending = input.ConsumeBool() ? MSG_CMD_READ : MSG_CMD_WRITE;

    PhoneBookData store;
    MessageFramer framer;
    std::size_t delivered = 0;
    const MessageFramer::Deliver deliver = [&](const char* message, std::uint32_t dataLen) {
        FUZZ_CHECK(dataLen <= kMaxMessageDataLen);
        // Touch the last byte so that the sanitizer sees a message that is shorter than claimed.
        delivered += static_cast<unsigned char>(message[kMsgHeadSize + dataLen - 1]) + 1;
        // A message that CheckMessage does not accept is dropped before its header fields are used
        // further.
        const MsgHead head = MsgHead::Decode(message);
        if (CheckMessage(head, pending) != MessageCheck::Accept)
            return;
        const std::size_t length = kMsgHeadSize + std::size_t{dataLen};
        // Only a read answer with status 0 fills the store, and only for the two list types;
        // LogStatus still runs for every accepted message.
        if (head.Command == MSG_CMD_READ && head.Status == 0) {
            if (head.DataType == MSG_DATA_SPEEDDIAL)
                ReadSpeedDialList(store, message, length);
            else if (head.DataType == MSG_DATA_GROUP)
                ReadGroupList(store, message, length);
        }
        LogStatus(head.Status);
    };

    while (input.remaining_bytes() > 0) {
        // Chunk sizes run from 1 to 4096, and at the end of the input ConsumeBytes may return
        // fewer bytes than asked, so messages get split across Feed calls at arbitrary points.
        const std::size_t chunk = input.ConsumeIntegralInRange<std::size_t>(1, 4096);
        // A chunk of its own heap block, so that reading past it is caught.
        const std::vector<char> bytes = input.ConsumeBytes<char>(chunk);
        framer.Feed(bytes.data(), bytes.size(), deliver);
        // The framer never keeps more than one maximum-size message, and Pending is true exactly
        // when it holds leftover bytes.
        FUZZ_CHECK(framer.RemainderSize() <= kMsgHeadSize + std::size_t{kMaxMessageDataLen});
        FUZZ_CHECK(framer.Pending() == (framer.RemainderSize() > 0));
    }
    (void)delivered;
    CheckLimits(store);
    CheckRoundTrip(store);

    // The editing operations keep the limits too, starting from whatever the device sent (a
    // phonebook whose numbers repeat is refused whole).
    PhoneBookStore edited;
    // When ReplaceAll refuses the store, the only accepted reason is a repeated number, which
    // RepeatedNumber must then find.
    if (edited.ReplaceAll(store) != PhoneBookStore::Result::Done) {
        FUZZ_CHECK(RepeatedNumber(store) >= 0);
        return 0;
    }
    // Iterates over a copy of the groups because the loop changes edited's membership while it
    // runs.
    for (const GroupEntry& g : std::vector<GroupEntry>(edited.Groups())) {
        const QString name = PhoneBookStore::Text(g.Name);
        // Adds indexes 1, 8, 15 and so on up to kMaxSpeedDials, then removes 8 again, so both
        // adding and removing are exercised.
        for (int index = 1; index <= kMaxSpeedDials; index += 7)
            edited.SetGroupMembership(name, index, true);
        edited.SetGroupMembership(name, 8, false);
    }
    if (!edited.SpeedDials().empty())
        edited.DeleteEntry(edited.SpeedDials().front().Index);
    edited.CreateGroup(QStringLiteral("组"));
    // The new entry, and its membership in the new group, only follow when AddEntry accepts the
    // number FindFreeNumber gave.
    const int free = edited.FindFreeNumber();
    if (edited.AddEntry(free, QStringLiteral("n"), QStringLiteral("1")) == PhoneBookStore::Result::Done)
        edited.SetGroupMembership(QStringLiteral("组"), free, true);
    CheckLimits(edited.Data());
    CheckRoundTrip(store);
    return 0;
}
