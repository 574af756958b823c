// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as an import file, in one of four thread code pages, through the vCard reader,
// the CSV reader and the CSV reader behind a fixed contacts heading, into a store that may already
// be nearly full; the store must keep its limits and hold only non-empty, filtered text.
#include "app/Messages.h"
#include "phonebook/Exchange.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include "FuzzCheck.h"
#include <cstdint>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

bool NameByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::strchr(" #&'*+,-./@\x03\x08", c) != nullptr;
}

bool NumberByte(unsigned char c)
{
    return (c >= '0' && c <= '9') || c == '#' || c == '*' || c == '+' || c == '-';
}

void CheckText(const char (&field)[kTextField], bool (*allowed)(unsigned char))
{
    FUZZ_CHECK(field[kTextField - 1] == '\0');
    FUZZ_CHECK(field[0] != '\0');
    for (const char* p = field; *p; ++p)
        FUZZ_CHECK(allowed(static_cast<unsigned char>(*p)));
}

void CheckStore(const PhoneBookStore& store, std::size_t before, const ImportResult& result)
{
    FUZZ_CHECK(store.SpeedDials().size() <= static_cast<std::size_t>(kMaxSpeedDials));
    FUZZ_CHECK(store.SpeedDials().size() == before + static_cast<std::size_t>(result.Added));
    std::set<int> used;
    for (std::size_t i = 0; i < store.SpeedDials().size(); ++i) {
        const SpeedDialEntry& e = store.SpeedDials()[i];
        FUZZ_CHECK(e.Index >= 1 && e.Index <= kMaxSpeedDials);
        FUZZ_CHECK(used.insert(e.Index).second);
        if (i >= before) {
            CheckText(e.Name, NameByte);
            CheckText(e.FaxNumber, NumberByte);
        }
    }
    FUZZ_CHECK(store.Groups().empty());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetMessageHandler([](int, int, bool) { return 1; });
    return 0;
}

namespace {

const char* const kHeadings[] = {
    "First Name,Middle Name,Last Name,Company,Business Fax,Business Phone\r\n",
    "Name,Given Name,Family Name,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value\n",
    "First Name,Last Name,Display Name,Nickname,Work Phone,Fax Number\r\n",
};

// Runs one parse into an empty store or one that holds `prefill` entries already, and checks it.
template <class Parse> void Run(int prefill, Parse parse)
{
    PhoneBookStore store;
    for (int i = 1; i <= prefill; ++i)
        store.AddEntry(i, QStringLiteral("x"), QStringLiteral("1"));
    const std::size_t before = store.SpeedDials().size();
    const ImportResult result = parse(store);
    CheckStore(store, before, result);
    FUZZ_CHECK(result.Skipped >= 0);
    FUZZ_CHECK(result.RefusalId == 0 || result.Added + result.Skipped == 0);
    if (result.StoreFull)
        FUZZ_CHECK(store.SpeedDials().size() == static_cast<std::size_t>(kMaxSpeedDials));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // Byte 0: the code page and a contacts heading; byte 1: an empty store or one that holds 150
    // to 200 entries already.
    static const int kCodePages[] = {1252, 932, 65001, 1251};
    platform::SetThreadCodePageOverride(kCodePages[data[0] % 4]);
    const int prefill = data[1] % 2 == 0 ? 0 : 150 + data[1] % 51;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    for (ExchangeFormat format : {ExchangeFormat::VCard, ExchangeFormat::Csv})
        Run(prefill, [&](PhoneBookStore& store) { return ImportBytes(store, bytes, format); });
    const QByteArray contacts = kHeadings[(data[0] / 4) % 3] + bytes.toByteArray();
    Run(prefill, [&](PhoneBookStore& store) { return ImportBytes(store, contacts, ExchangeFormat::Csv); });
    return 0;
}
