// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Phonebook.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iconv.h>
#include <sstream>

namespace emu {

namespace {

// What iconv_open returns when it fails.
// NOLINTNEXTLINE(performance-no-int-to-ptr): iconv's own value
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
// A record: an id byte, a name field, then a fax number field (an entry) or a member count and
// the member slots (a group).
constexpr std::size_t kField = 32;
// Offsets inside a record: name at 1, fax or member count at 33, members at 34; an entry record is
// 1 + 32 + 32 = 65 bytes, a group record 1 + 32 + 1 + 99 = 133.
constexpr std::size_t kMemberSlots = 99;
constexpr std::size_t kNameAt = 1;
constexpr std::size_t kFaxAt = kNameAt + kField;
constexpr std::size_t kEntryRecord = kFaxAt + kField;
constexpr std::size_t kCountAt = kNameAt + kField;
constexpr std::size_t kMembersAt = kCountAt + 1;
constexpr std::size_t kGroupRecord = kMembersAt + kMemberSlots;
static_assert(kEntryRecord == 65 && kGroupRecord == 133);

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return parts;
        start = tab + 1;
    }
}

bool ParseInt(const std::string& text, int low, int high, int& value)
{
    // Only plain digits and at most four of them, so no sign is accepted and v stays at or below
    // 9999; "0007" gives 7, and `value` is left unchanged on any failure.
    if (text.empty() || text.size() > 4)
        return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

// Tabs and line breaks would break the file's structure.
std::string Clean(std::string text)
{
    // A tab or line break in a name would change the field count of its saved line, so
    // LoadPhonebook could not read it back.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

std::size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

std::string Convert(void* handle, const char* in, std::size_t inLength)
{
    auto* cd = static_cast<iconv_t>(handle);
    // Resets the shift state so one call's state does not leak into the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Room for four output bytes per input byte plus 8 for a closing sequence; any failed
    // conversion, an unconvertible character included, returns an empty string.
    std::string out(inLength * 4 + 8, '\0');
    char* src = const_cast<char*>(in);
    std::size_t srcLeft = inLength;
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1))
        return {};
    // The call with no input flushes any closing shift sequence into the output.
    if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1))
        return {};
    // Keeps only the bytes actually written.
    out.resize(out.size() - dstLeft);
    return out;
}

void PutField(std::string& out, const std::string& bytes)
{
    // Cuts to 32 bytes and pads with NULs; a full 32-byte field has no NUL, which FromDevice
    // handles by bounding strnlen with the length.
    std::string field = bytes.substr(0, kField);
    field.resize(kField, '\0');
    out += field;
}

} // namespace

CodePage::CodePage(int number)
{
    // 65001 opens "UTF-8"; any other number opens "CP" plus the number, e.g. 1252 gives "CP1252",
    // if iconv knows that name.
    const std::string name = number == 65001 ? std::string("UTF-8") : "CP" + std::to_string(number);
    iconv_t to = iconv_open(name.c_str(), "UTF-8");
    iconv_t from = iconv_open("UTF-8", name.c_str());
    // A direction that could not be opened leaves its member unset, and the destructor closes only
    // the set ones.
    if (to != kNoConverter)
        m_toDevice = to;
    if (from != kNoConverter)
        m_fromDevice = from;
}

CodePage::~CodePage()
{
    if (m_toDevice)
        iconv_close(static_cast<iconv_t>(m_toDevice));
    if (m_fromDevice)
        iconv_close(static_cast<iconv_t>(m_fromDevice));
}

std::string CodePage::ToDevice(const std::string& utf8, std::size_t maxBytes) const
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        // Converts one character at a time so the result can stop at a character boundary; a
        // sequence cut short at the end of the string is clamped to the bytes left, fails to
        // convert and becomes "?".
        const std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        std::string c = Convert(m_toDevice, utf8.data() + i, len);
        if (c.empty())
            c = "?";
        // Stops before the first character that would not fit: 40 ASCII characters with maxBytes
        // 32 give the first 32.
        if (out.size() + c.size() > maxBytes)
            break;
        out += c;
        i += len;
    }
    return out;
}

std::string CodePage::FromDevice(const char* bytes, std::size_t length) const
{
    // Device text ends at the first NUL or after `length` bytes, whichever comes first.
    const std::size_t n = strnlen(bytes, length);
    std::string out = Convert(m_fromDevice, bytes, n);
    // Only an empty result from non-empty input counts as failure, since Convert returns nothing
    // at all when any byte fails.
    if (out.empty() && n > 0) {
        // Undecodable bytes: keep what is plain ASCII so the file stays readable.
        for (std::size_t i = 0; i < n; ++i)
            out += (static_cast<unsigned char>(bytes[i]) < 0x80) ? bytes[i] : '?';
    }
    return out;
}

bool LoadPhonebook(const std::string& path, Phonebook& book, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // The book is cleared first, so after an error it holds the records read before the bad line.
    book = {};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Drops the CR of a CRLF line end.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto parts = SplitTabs(line);
        const std::string where = path + ":" + std::to_string(lineNo) + ": ";
        // A line needs exactly four tab-separated parts; speed-dial numbers 1 to 255 and group
        // numbers 1 to 55 are accepted, and repeated numbers are kept as separate records.
        if (parts[0] == "entry" && parts.size() == 4) {
            Entry e;
            if (!ParseInt(parts[1], 1, 255, e.index)) {
                error = where + "bad speed-dial number";
                return false;
            }
            e.name = parts[2];
            e.fax = parts[3];
            book.entries.push_back(e);
        } else if (parts[0] == "group" && parts.size() == 4) {
            Group g;
            if (!ParseInt(parts[1], 1, 55, g.id)) {
                error = where + "bad group number";
                return false;
            }
            g.name = parts[2];
            std::stringstream members(parts[3]);
            std::string item;
            // Empty items are skipped, so "1,,2," gives members 1 and 2.
            while (std::getline(members, item, ',')) {
                int m = 0;
                if (item.empty())
                    continue;
                if (!ParseInt(item, 1, 255, m)) {
                    error = where + "bad member";
                    return false;
                }
                g.members.push_back(m);
            }
            book.groups.push_back(g);
        } else {
            error = where + "expected 'entry' or 'group' with three tab-separated fields";
            return false;
        }
    }
    return true;
}

bool SavePhonebook(const std::string& path, const Phonebook& book, std::string& error)
{
    // Writes a temporary file and renames it over the path, so a failed write leaves the old file
    // in place.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
        out << "# mfp-emulator phonebook, UTF-8, fields separated by tabs.\n"
               "# entry <speed-dial number 1-200> <name> <fax number>\n"
               "# group <group number 1-10> <name> <member speed-dial numbers, comma-separated>\n";
        for (const Entry& e : book.entries)
            out << "entry\t" << e.index << '\t' << Clean(e.name) << '\t' << Clean(e.fax) << '\n';
        for (const Group& g : book.groups) {
            out << "group\t" << g.id << '\t' << Clean(g.name) << '\t';
            for (std::size_t i = 0; i < g.members.size(); ++i)
                out << (i ? "," : "") << g.members[i];
            out << '\n';
        }
        // The flush reports a write failure before the rename can replace the old file; the block
        // then closes the stream before renaming.
        if (!out.flush()) {
            error = "cannot write " + temp;
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        return false;
    }
    return true;
}

std::string EncodeSpeedDials(const Phonebook& book, const CodePage& cp)
{
    std::string out;
    // Payload layout: a type byte (1 for speed dials), a count byte, then one 65-byte record per
    // entry; the count keeps only its low 8 bits while every record is appended.
    out += char(1);
    out += char(book.entries.size() & 0xFF);
    for (const Entry& e : book.entries) {
        out += char(e.index & 0xFF);
        PutField(out, cp.ToDevice(e.name, kField));
        PutField(out, cp.ToDevice(e.fax, kField));
    }
    return out;
}

std::string EncodeGroups(const Phonebook& book, const CodePage& cp)
{
    std::string out;
    out += char(2);
    out += char(book.groups.size() & 0xFF);
    for (const Group& g : book.groups) {
        // The group number is stored plus 200, e.g. group 3 as 203; DecodeGroups subtracts it
        // again.
        out += char((g.id + 200) & 0xFF);
        PutField(out, cp.ToDevice(g.name, kField));
        // At most 99 members are written; extra ones are dropped and unused slots stay zero.
        const std::size_t k = std::min(g.members.size(), kMemberSlots);
        out += char(k);
        std::string slots(kMemberSlots, '\0');
        for (std::size_t i = 0; i < k; ++i)
            slots[i] = char(g.members[i] & 0xFF);
        out += slots;
    }
    return out;
}

std::vector<Entry> DecodeSpeedDials(const std::string& payload, const CodePage& cp)
{
    std::vector<Entry> entries;
    if (payload.size() < 2)
        return entries;
    // The type byte is not checked; the loop stops early when the payload is shorter than the
    // count says, e.g. a count of 5 in 2 + 3 × 65 = 197 bytes yields 3 entries.
    const std::size_t n = static_cast<unsigned char>(payload[1]);
    for (std::size_t i = 0; i < n && 2 + (i + 1) * kEntryRecord <= payload.size(); ++i) {
        const char* r = payload.data() + 2 + i * kEntryRecord;
        Entry e;
        e.index = static_cast<unsigned char>(r[0]);
        e.name = cp.FromDevice(r + kNameAt, kField);
        e.fax = cp.FromDevice(r + kFaxAt, kField);
        entries.push_back(e);
    }
    return entries;
}

std::vector<Group> DecodeGroups(const std::string& payload, const CodePage& cp)
{
    std::vector<Group> groups;
    if (payload.size() < 2)
        return groups;
    const std::size_t m = static_cast<unsigned char>(payload[1]);
    for (std::size_t i = 0; i < m && 2 + (i + 1) * kGroupRecord <= payload.size(); ++i) {
        const char* r = payload.data() + 2 + i * kGroupRecord;
        Group g;
        // The subtraction wraps within a byte: 203 gives 3, while 10 gives 66.
        g.id = static_cast<unsigned char>(static_cast<unsigned char>(r[0]) - 200);
        g.name = cp.FromDevice(r + kNameAt, kField);
        // The stored member count is capped at 99 so reading stays inside the record.
        const std::size_t k = std::min<std::size_t>(static_cast<unsigned char>(r[kCountAt]), kMemberSlots);
        for (std::size_t j = 0; j < k; ++j)
            g.members.push_back(static_cast<unsigned char>(r[kMembersAt + j]));
        groups.push_back(g);
    }
    return groups;
}

} // namespace emu
