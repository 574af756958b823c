// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/PhoneBookBackup.h"

#include "platform/CodePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace backup {
namespace {

// The marker Read requires in the root's "format"; a JSON file without it is refused before
// anything else is read.
const QString kFormat = QStringLiteral("dalvena-phonebook-backup");
// The only values Read accepts for "codePage"; a missing or non-numeric one reads as 0, which is
// not listed, so it fails.
constexpr int kKnownCodePages[] = {874,  932,  936,  949,  950,  1250, 1251,
                                   1252, 1253, 1254, 1255, 1256, 1257, 1258};

// Always exactly 32 bytes, not up to the terminator, so bytes left after an inner NUL take part in
// PutText's comparison and in the hex copy.
QByteArray FieldBytes(const char* field)
{
    return QByteArray(field, kTextBytes);
}

// The 32 bytes a text becomes in a field: whole characters, then zeros.
QByteArray TextFieldBytes(const QString& text, int codePage)
{
    char field[kTextField] = {};
    platform::CopyToField(field, sizeof field, text, codePage);
    return FieldBytes(field);
}

// Writes the field's decoded text under `key`, and adds all 32 bytes as lowercase hex under key +
// "Bytes" only when encoding that text again does not give them back. A name with leftover bytes
// after its NUL decodes to the name alone and re-encodes with zeros behind it. The two differ, so
// it gets the hex copy that Reader::Text restores.
void PutText(QJsonObject& object, const QString& key, const char* field, int codePage)
{
    const QString text = platform::FromCodePage(field, std::size_t{kTextField}, codePage);
    object.insert(key, text);
    const QByteArray bytes = FieldBytes(field);
    if (TextFieldBytes(text, codePage) != bytes)
        object.insert(key + QStringLiteral("Bytes"), QString::fromLatin1(bytes.toHex()));
}

// Reads the backup's JSON; each failure says where.
class Reader
{
public:
    explicit Reader(int codePage) : m_codePage(codePage) {}

    // Only the first failure is kept, so the message names the earliest bad spot; the constant
    // false lets callers write return Fail(...).
    bool Fail(const QString& where, const QString& what)
    {
        if (m_error.isEmpty())
            m_error = where + QStringLiteral(": ") + what;
        return false;
    }
    [[nodiscard]] const QString& Error() const { return m_error; }

    bool Number(const QJsonObject& object, const QString& key, int max, const QString& where, int& out)
    {
        const QJsonValue value = object.value(key);
        const double d = value.toDouble(-1);
        // The range first: converting a double out of int's range is undefined.
        if (!value.isDouble() || d < 0 || d > max || d != static_cast<int>(d))
            return Fail(where,
                        QStringLiteral("\"%1\" must be a whole number from 0 to %2").arg(key).arg(max));
        out = static_cast<int>(d);
        return true;
    }

    // Fills the field from `key`, preferring the raw bytes under key + "Bytes" when they are
    // present and still match the text, and otherwise encoding the text; either way index 32 is a
    // NUL.
    bool Text(const QJsonObject& object, const QString& key, const QString& where, char (&field)[kTextField])
    {
        const QJsonValue value = object.value(key);
        if (!value.isString())
            return Fail(where, QStringLiteral("\"%1\" must be a text").arg(key));
        const QString text = value.toString();
        const QJsonValue hex = object.value(key + QStringLiteral("Bytes"));
        if (!hex.isUndefined()) {
            const QByteArray raw = QByteArray::fromHex(hex.toString().toLatin1());
            // fromHex skips non-hex characters, so the bytes are turned back into hex and compared
            // with the lowercased input, and only exactly 64 hex digits in either case pass. 64
            // digits plus a space decode to 32 bytes but fail the comparison.
            if (!hex.isString() || raw.size() != kTextBytes ||
                raw.toHex() != hex.toString().toLower().toLatin1())
                return Fail(
                    where,
                    QStringLiteral("\"%1Bytes\" must be %2 hexadecimal digits").arg(key).arg(2 * kTextBytes));
            // The raw bytes stand while the text still says what they say; an edited text wins.
            if (platform::FromCodePage(raw, m_codePage) == text) {
                // All 32 raw bytes go in, including any after an inner NUL, so the device gets
                // back what was saved.
                std::memcpy(field, raw.constData(), kTextBytes);
                field[kTextBytes] = '\0';
                return true;
            }
        }
        // The text must fit in 32 bytes once encoded and must decode back to itself, so a text the
        // code page cannot express exactly is refused.
        const QByteArray encoded = platform::ToCodePage(text, m_codePage);
        if (encoded.size() > kTextBytes)
            return Fail(where, QStringLiteral("\"%1\" is longer than %2 bytes").arg(key).arg(kTextBytes));
        if (platform::FromCodePage(encoded, m_codePage) != text)
            return Fail(where,
                        QStringLiteral("\"%1\" cannot be written in code page %2").arg(key).arg(m_codePage));
        // Built as Write's PutText builds its comparison bytes, so a text saved without a hex copy
        // comes back as the same field.
        const QByteArray bytes = TextFieldBytes(text, m_codePage);
        std::memcpy(field, bytes.constData(), kTextBytes);
        field[kTextBytes] = '\0';
        return true;
    }

private:
    int m_codePage;
    QString m_error;
};

// Numbers 0..255 pass here; Validate later narrows them to 1..200 and refuses repeats. The first
// bad entry stops the read, and its message stays in `reader`.
bool ReadSpeedDials(const QJsonArray& list, Reader& reader, std::vector<SpeedDialEntry>& out)
{
    if (list.size() > kMaxSpeedDials)
        return reader.Fail(QStringLiteral("speedDials"),
                           QStringLiteral("more than %1 entries").arg(kMaxSpeedDials));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("speed dial %1").arg(i + 1);
        if (!list.at(i).isObject())
            return reader.Fail(where, QStringLiteral("not an object"));
        const QJsonObject object = list.at(i).toObject();
        SpeedDialEntry entry;
        int number = 0;
        // Checked in the order number, name, fax; the first bad field is the one reported.
        if (!reader.Number(object, QStringLiteral("number"), 255, where, number) ||
            !reader.Text(object, QStringLiteral("name"), where, entry.Name) ||
            !reader.Text(object, QStringLiteral("fax"), where, entry.FaxNumber))
            return false;
        entry.Index = number;
        out.push_back(entry);
    }
    return true;
}

// Ids 0..255 pass here and Validate narrows them to 1..10; member numbers are checked against the
// entries only there as well.
bool ReadGroups(const QJsonArray& list, Reader& reader, std::vector<GroupEntry>& out)
{
    if (list.size() > kMaxGroups)
        return reader.Fail(QStringLiteral("groups"), QStringLiteral("more than %1 groups").arg(kMaxGroups));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("group %1").arg(i + 1);
        if (!list.at(i).isObject())
            return reader.Fail(where, QStringLiteral("not an object"));
        const QJsonObject object = list.at(i).toObject();
        GroupEntry group;
        int id = 0;
        if (!reader.Number(object, QStringLiteral("id"), 255, where, id) ||
            !reader.Text(object, QStringLiteral("name"), where, group.Name))
            return false;
        group.GroupId = static_cast<std::uint8_t>(id);
        const QJsonValue members = object.value(QStringLiteral("members"));
        if (!members.isArray())
            return reader.Fail(where, QStringLiteral("\"members\" must be a list"));
        const QJsonArray memberList = members.toArray();
        // The length is checked before any slot is written, so index m stays within the 99 slots.
        if (memberList.size() > kMaxMembers)
            return reader.Fail(where, QStringLiteral("more than %1 members").arg(kMaxMembers));
        for (qsizetype m = 0; m < memberList.size(); ++m) {
            const double d = memberList.at(m).toDouble(-1);
            // 0 is refused because a zero slot marks a free slot.
            if (!memberList.at(m).isDouble() || d < 1 || d > 255 || d != static_cast<int>(d))
                return reader.Fail(
                    where, QStringLiteral("member %1 must be a speed-dial number from 1 to 255").arg(m + 1));
            group.Members[m] = static_cast<std::uint8_t>(d);
        }
        // Members fill slots 0..count-1; the rest keep GroupEntry's zero defaults.
        group.MemberCount = static_cast<std::uint8_t>(memberList.size());
        out.push_back(group);
    }
    return true;
}

} // namespace

// Grows the buffer by 64 KiB per read and truncates it to what arrived. The size test follows
// every read, so an endless source is stopped within one chunk past 16 MiB; a read of 0 bytes ends
// the input.
bool ReadBytes(QIODevice& device, QByteArray& bytes, QString* error)
{
    QByteArray buffer;
    for (;;) {
        const qsizetype have = buffer.size();
        buffer.resize(have + 65536);
        const qint64 n = device.read(buffer.data() + have, 65536);
        if (n < 0) {
            if (error)
                *error = device.errorString();
            return false;
        }
        buffer.truncate(have + static_cast<qsizetype>(n));
        if (buffer.size() > kMaxBytes) {
            if (error)
                *error = QStringLiteral("not a phonebook backup: larger than %1 MB").arg(kMaxBytes >> 20);
            return false;
        }
        if (n == 0)
            break;
    }
    bytes = std::move(buffer);
    return true;
}

QByteArray Write(const PhoneBookData& data, int codePage)
{
    QJsonArray speedDials;
    // Write checks nothing: entries go out in list order with their numbers as held.
    for (const SpeedDialEntry& e : data.SpeedDials) {
        QJsonObject object{{QStringLiteral("number"), static_cast<int>(e.Index)}};
        PutText(object, QStringLiteral("name"), e.Name, codePage);
        PutText(object, QStringLiteral("fax"), e.FaxNumber, codePage);
        speedDials.append(object);
    }
    QJsonArray groups;
    for (const GroupEntry& g : data.Groups) {
        QJsonObject object{{QStringLiteral("id"), static_cast<int>(g.GroupId)}};
        PutText(object, QStringLiteral("name"), g.Name, codePage);
        QJsonArray members; // the occupied slots in slot order, as they travel
        // Zero slots are skipped: members in slots 0 and 5 are written as a two-element list,
        // which Read packs into slots 0 and 1.
        for (const std::uint8_t member : g.Members)
            if (member != 0)
                members.append(static_cast<int>(member));
        object.insert(QStringLiteral("members"), members);
        groups.append(object);
    }
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("codePage"), codePage},
                           {QStringLiteral("speedDials"), speedDials},
                           {QStringLiteral("groups"), groups}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Checks run from the outside in: syntax, format, version, code page, the two lists, each entry
// and group, then Validate. The result is built in a local and moved into `data` only when all of
// them pass.
bool Read(const QByteArray& bytes, PhoneBookData& data, QString* error, QStringList* warnings)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("not a phonebook backup: %1 at byte %2")
                        .arg(parseError.errorString())
                        .arg(parseError.offset));
    // For a document that is not an object, object() is empty, so the format test fails either
    // way.
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != kFormat)
        return fail(QStringLiteral("not a phonebook backup (no \"format\": \"%1\")").arg(kFormat));
    const QJsonValue version = root.value(QStringLiteral("version"));
    // A missing or non-numeric version fails isDouble; toVariant puts whatever was there into the
    // message.
    if (!version.isDouble() || version.toDouble() != kVersion)
        return fail(QStringLiteral("backup version %1 is not supported (this program reads version %2)")
                        .arg(version.toVariant().toString())
                        .arg(kVersion));
    const int codePage = root.value(QStringLiteral("codePage")).toInt(0);
    if (std::find(std::begin(kKnownCodePages), std::end(kKnownCodePages), codePage) ==
        std::end(kKnownCodePages))
        return fail(QStringLiteral("unknown code page \"%1\"")
                        .arg(root.value(QStringLiteral("codePage")).toVariant().toString()));
    const QJsonValue speedDials = root.value(QStringLiteral("speedDials"));
    const QJsonValue groups = root.value(QStringLiteral("groups"));
    if (!speedDials.isArray() || !groups.isArray())
        return fail(QStringLiteral("a backup needs the lists \"speedDials\" and \"groups\""));

    Reader reader(codePage);
    PhoneBookData read;
    if (!ReadSpeedDials(speedDials.toArray(), reader, read.SpeedDials) ||
        !ReadGroups(groups.toArray(), reader, read.Groups))
        return fail(reader.Error());
    QStringList dropped;
    QString invalid;
    // Members that Validate dropped become `warnings`; a refusal leaves `data` as it was.
    if (!Validate(read, &invalid, &dropped))
        return fail(invalid);
    data = std::move(read);
    if (warnings)
        *warnings = dropped;
    return true;
}

// Returns at the first fault the checks find; pruning group members is the only change made to
// `data`.
bool Validate(PhoneBookData& data, QString* error, QStringList* warnings)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // A field is in range when a NUL lies within its 33 bytes; 33 non-zero bytes mean more than 32
    // bytes of text.
    auto terminated = [](const char* field) { return std::memchr(field, 0, kTextField) != nullptr; };
    if (data.SpeedDials.size() > std::size_t{kMaxSpeedDials})
        return fail(QStringLiteral("more than %1 speed-dial entries").arg(kMaxSpeedDials));
    if (data.Groups.size() > std::size_t{kMaxGroups})
        return fail(QStringLiteral("more than %1 groups").arg(kMaxGroups));
    // Position in the list by speed-dial number (0: none yet).
    std::array<std::size_t, kMaxSpeedDials + 1> entryAt{};
    for (std::size_t i = 0; i < data.SpeedDials.size(); ++i) {
        const SpeedDialEntry& e = data.SpeedDials[i];
        const QString where = QStringLiteral("speed dial %1").arg(i + 1);
        if (e.Index < 1 || e.Index > kMaxSpeedDials)
            return fail(QStringLiteral("%1: number %2 is not from 1 to %3")
                            .arg(where)
                            .arg(e.Index)
                            .arg(kMaxSpeedDials));
        // entryAt holds 1-based positions, so 0 means free and the message can name both entries:
        // entries 2 and 5 numbered 7 give "speed dials 2 and 5 both have number 7".
        if (entryAt[static_cast<std::size_t>(e.Index)] != 0)
            return fail(QStringLiteral("speed dials %1 and %2 both have number %3")
                            .arg(entryAt[static_cast<std::size_t>(e.Index)])
                            .arg(i + 1)
                            .arg(e.Index));
        entryAt[static_cast<std::size_t>(e.Index)] = i + 1;
        if (!terminated(e.Name) || !terminated(e.FaxNumber))
            return fail(QStringLiteral("%1: a text is longer than %2 bytes").arg(where).arg(kTextBytes));
    }
    std::array<std::size_t, kMaxGroups + 1> groupAt{};
    for (std::size_t i = 0; i < data.Groups.size(); ++i) {
        GroupEntry& g = data.Groups[i];
        const QString where = QStringLiteral("group %1").arg(i + 1);
        if (g.GroupId < 1 || g.GroupId > kMaxGroups)
            return fail(
                QStringLiteral("%1: id %2 is not from 1 to %3").arg(where).arg(g.GroupId).arg(kMaxGroups));
        // GroupId is a byte and the range test limits it to 1..10, so groupAt is indexed within
        // bounds.
        if (groupAt[g.GroupId] != 0)
            return fail(QStringLiteral("groups %1 and %2 both have id %3")
                            .arg(groupAt[g.GroupId])
                            .arg(i + 1)
                            .arg(g.GroupId));
        groupAt[g.GroupId] = i + 1;
        if (!terminated(g.Name))
            return fail(QStringLiteral("%1: the name is longer than %2 bytes").arg(where).arg(kTextBytes));
    }
    // Nothing is changed before the whole phonebook passed.
    for (GroupEntry& g : data.Groups) {
        // Members are packed in slot order: zero slots are skipped, and a repeat or a number
        // naming no entry is dropped with a warning. Slots {5, 0, 5, 250} with only entry 5
        // present become {5} with count 1, and two warnings.
        std::uint8_t kept[kMaxMembers] = {};
        std::uint8_t count = 0;
        for (const std::uint8_t member : g.Members) {
            if (member == 0)
                continue;
            const bool repeated = std::find(kept, kept + count, member) != kept + count;
            // The bound is tested first so that entryAt, sized 201, is never indexed with
            // 201..255.
            if (member <= kMaxSpeedDials && entryAt[member] != 0 && !repeated) {
                kept[count++] = member;
                continue;
            }
            if (warnings)
                *warnings << QStringLiteral("group %1 \"%2\": member %3 %4")
                                 .arg(g.GroupId)
                                 .arg(platform::FromCodePage(g.Name, std::size_t{kTextField}))
                                 .arg(member)
                                 .arg(repeated ? QStringLiteral("is listed again; it is kept once")
                                               : QStringLiteral("names no speed-dial entry and is left out"));
        }
        // All 99 slots are copied, so slots past `count` come back zero, and MemberCount is set
        // from the packed count whatever it held before.
        std::memcpy(g.Members, kept, sizeof kept);
        g.MemberCount = count;
    }
    return true;
}

} // namespace backup
