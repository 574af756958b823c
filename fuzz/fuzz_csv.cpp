// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes through the one CSV reader, in one of four thread code pages. Run with a
// per-input time limit (-timeout, as scripts/harden.sh does): the reader is linear in the size of
// its input whatever its shape, so no input of the corpus's size may take long. Checked: a refused
// file gives no records; a record's number is one value, with no letter after its first digit.
#include "app/Messages.h"
#include "phonebook/Exchange.h"
#include "platform/CodePage.h"

#include "FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetMessageHandler([](int, int, bool) { return 1; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const int kCodePages[] = {1252, 932, 65001, 1251};
    platform::SetThreadCodePageOverride(kCodePages[data[0] % 4]);
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const ContactReadResult read = exchange::ReadContacts(bytes, ExchangeFormat::Csv);
    FUZZ_CHECK(!read.Refused() || read.Records.isEmpty());
    FUZZ_CHECK(read.Records.size() <= bytes.size());
    for (const ContactRecord& record : read.Records) {
        bool digit = false;
        for (QChar c : record.FaxNumber) {
            FUZZ_CHECK(!(digit && c.isLetter()));
            digit = digit || c.isDigit();
        }
    }
    return 0;
}
