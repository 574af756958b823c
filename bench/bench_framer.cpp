// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Framing speed for one 2 MB stream of whole read replies, delivered whole, in TCP-sized chunks
// and byte by byte, against a plain copy of the same bytes.
#include "device/Framer.h"
#include "device/MessageFormat.h"
#include "phonebook/PhoneBookData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Target size only: whole reply pairs are appended while the total stays at or below it, so the
// stream is at most 2,000,000 bytes and ends on a message boundary.
constexpr std::size_t kStreamBytes = 2 * 1000 * 1000;

// Read replies of a full phonebook (200 entries, 10 groups of 99), repeated to about 2 MB.
const QByteArray& Stream()
{
    // Built once, on the first call, in a function-local static, so every benchmark frames the
    // very same bytes and the build is not timed.
    static const QByteArray stream = [] {
        PhoneBookData store;
        for (int i = 1; i <= kMaxSpeedDials; ++i) {
            SpeedDialEntry e;
            e.Index = i;
            std::memset(e.Name, 'n', 20);
            std::memset(e.FaxNumber, '5', 12);
            AppendSpeedDial(store, e);
        }
        for (int g = 1; g <= kMaxGroups; ++g) {
            GroupEntry group;
            group.GroupId = static_cast<std::uint8_t>(g);
            group.MemberCount = kMaxMembers;
            for (int m = 0; m < kMaxMembers; ++m)
                group.Members[m] = static_cast<std::uint8_t>(m + 1);
            AppendGroup(store, group);
        }
        // One speed-dial read reply followed by one group read reply; this pair is the unit the
        // loop below repeats.
        const QByteArray pair = EncodeMessage(MSG_CMD_READ, MSG_DATA_SPEEDDIAL, SpeedDialPayload(store)) +
                                EncodeMessage(MSG_CMD_READ, MSG_DATA_GROUP, GroupPayload(store));
        QByteArray s;
        // If a pair were 30,000 bytes, 66 copies (1,980,000 bytes) would be appended and the 67th
        // refused, since it would reach 2,010,000.
        while (static_cast<std::size_t>(s.size()) + static_cast<std::size_t>(pair.size()) <= kStreamBytes)
            s += pair;
        return s;
    }();
    return stream;
}

void FrameInChunks(benchmark::State& state, const QByteArray& stream, std::size_t chunk)
{
    std::size_t messages = 0;
    std::uint64_t payload = 0;
    // Counts the messages and sums each data length plus the first byte of each message, so the
    // framer's output feeds a value the optimizer must keep and each message pointer is actually
    // read.
    const MessageFramer::Deliver deliver = [&](const char* message, std::uint32_t dataLen) {
        ++messages;
        payload += dataLen + static_cast<unsigned char>(message[0]);
    };
    const char* bytes = stream.constData();
    const std::size_t size = static_cast<std::size_t>(stream.size());
    // A new framer on each pass, so no partial message carries over into the next iteration.
    for (auto _ : state) {
        MessageFramer framer;
        // The last chunk is cut to what is left: a 5,000-byte stream in 1460-byte chunks is fed as
        // 1460, 1460, 1460 and 620.
        for (std::size_t pos = 0; pos < size; pos += chunk)
            framer.Feed(bytes + pos, std::min(chunk, size - pos), deliver);
        benchmark::DoNotOptimize(payload);
        // Leftover bytes after the whole stream mean a split went wrong, so the run is reported as
        // an error instead of as a speed.
        if (framer.Pending())
            state.SkipWithError("stream did not end on a message boundary");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stream.size());
    // messages grows over all iterations, so it is divided by their number to give messages per
    // pass.
    state.counters["messages"] =
        benchmark::Counter(static_cast<double>(messages) / static_cast<double>(state.iterations()));
}

void BM_FrameWhole(benchmark::State& state)
{
    FrameInChunks(state, Stream(), static_cast<std::size_t>(Stream().size()));
}
void BM_FrameChunks1460(benchmark::State& state)
{
    FrameInChunks(state, Stream(), 1460);
}
void BM_FrameChunks1(benchmark::State& state)
{
    FrameInChunks(state, Stream(), 1);
}

// The floor: copying the same bytes, with ClobberMemory keeping the copy from being dropped as a
// dead store.
void BM_Memcpy(benchmark::State& state)
{
    const QByteArray& stream = Stream();
    std::vector<char> copy(static_cast<std::size_t>(stream.size()));
    for (auto _ : state) {
        std::memcpy(copy.data(), stream.constData(), copy.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stream.size());
}

// One message of growing size fed byte by byte: the time per byte must stay flat.
void BM_OneMessageByteByByte(benchmark::State& state)
{
    const QByteArray message = EncodeMessage(MSG_CMD_READ, MSG_DATA_SPEEDDIAL,
                                             QByteArray(static_cast<qsizetype>(state.range(0)), 'x'));
    FrameInChunks(state, message, 1);
    // Fitted against the encoded size, header included, over payloads from 16 KiB to 1 MiB in
    // steps of four.
    state.SetComplexityN(message.size());
}

} // namespace

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameChunks1460)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameChunks1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneMessageByteByByte)
    ->RangeMultiplier(4)
    ->Range(16 << 10, 1 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
