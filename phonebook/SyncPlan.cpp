// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/SyncPlan.h"

#include "phonebook/FieldText.h"
#include "platform/CodePage.h"

#include <QJsonArray>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace syncplan {
namespace {

/// A contact of the source as it would be stored.
struct Contact
{
    // TextToField fills Name and Fax from the trimmed source texts in the chosen code page; these
    // are the bytes a device entry would hold, and they are copied unchanged into planned entries.
    char Name[kTextField] = {};
    char Fax[kTextField] = {};
    // NameKey and FaxKey are the FieldBytes of Name and Fax. Together they identify a contact: two
    // source records with equal keys become one contact, and their group keys are merged.
    QByteArray NameKey;
    QByteArray FaxKey;
    QString SortName; ///< the stored name read back, so equal fields sort alike
    // Keys of the non-empty category names, as stored bytes; being a set, a category listed twice
    // counts once.
    std::set<QByteArray> Groups;
    // Stays 0 when no free number was left; PlanGroups then leaves the contact out of every group.
    int Number = 0;            ///< the speed-dial number it gets; 0 while it has none
    std::size_t DevicePos = 0; ///< the device entry it took over, when Matched
    bool Matched = false;
};

/// A group of the source, by the bytes of its name.
struct SourceGroup
{
    char Name[kTextField] = {};
    QString Text;
    // Members are in name order because they are appended while walking the sorted contacts.
    std::vector<const Contact*> Members; ///< in name order
};

// Orders names case-insensitively first, then case-sensitively, then by raw bytes, so any two
// different keys get a fixed order. For example, "anna" < "Bob" by the first test, and "Anna" <
// "anna" by the second, since 'A' is below 'a'.
bool NameLess(const QString& a, const QString& b, const QByteArray& aKey, const QByteArray& bKey)
{
    if (const int c = a.compare(b, Qt::CaseInsensitive); c != 0)
        return c < 0;
    if (const int c = a.compare(b, Qt::CaseSensitive); c != 0)
        return c < 0;
    return aKey < bKey;
}

// Contacts with the same name bytes are ordered by fax bytes; this also fixes which of several
// same-name contacts is matched first in Match.
bool ContactLess(const Contact& a, const Contact& b)
{
    if (a.NameKey != b.NameKey)
        return NameLess(a.SortName, b.SortName, a.NameKey, b.NameKey);
    return a.FaxKey < b.FaxKey;
}

// A record with an empty trimmed fax number is dropped without a report line. A record whose name
// converts to no bytes is reported as NoName, under its fax number.
std::vector<Contact> Contacts(const std::vector<ContactRecord>& source, int codePage, Report& report)
{
    std::vector<Contact> contacts;
    std::map<std::pair<QByteArray, QByteArray>, std::size_t> byKey;
    for (const ContactRecord& record : source) {
        if (record.FaxNumber.trimmed().isEmpty())
            continue;
        Contact c;
        TextToField(c.Name, record.Name.trimmed(), codePage);
        TextToField(c.Fax, record.FaxNumber.trimmed(), codePage);
        c.NameKey = FieldBytes(c.Name);
        c.FaxKey = FieldBytes(c.Fax);
        if (c.NameKey.isEmpty()) {
            report.Skipped.push_back({record.FaxNumber.trimmed(), SkipReason::NoName, {}});
            continue;
        }
        c.SortName = platform::FromCodePage(c.Name, sizeof c.Name, codePage);
        for (const QString& category : record.Categories) {
            char field[kTextField] = {};
            TextToField(field, category.trimmed(), codePage);
            if (field[0] != '\0')
                c.Groups.insert(FieldBytes(field));
        }
        // The first record with a given name and fax keeps its place; later ones only add their
        // groups to it.
        const auto [it, added] = byKey.try_emplace({c.NameKey, c.FaxKey}, contacts.size());
        if (added)
            contacts.push_back(std::move(c));
        else
            contacts[it->second].Groups.merge(c.Groups);
    }
    // Sorting comes before the cut, so the contacts past the first kMaxSpeedDials in name order
    // are the ones dropped. For example, with 205 contacts, the 5 last by name are reported as
    // TooManyContacts.
    std::sort(contacts.begin(), contacts.end(), ContactLess);
    if (contacts.size() > static_cast<std::size_t>(kMaxSpeedDials)) {
        for (auto it = contacts.begin() + kMaxSpeedDials; it != contacts.end(); ++it)
            report.Skipped.push_back({it->SortName, SkipReason::TooManyContacts, {}});
        contacts.erase(contacts.begin() + kMaxSpeedDials, contacts.end());
    }
    return contacts;
}

/// Device positions by a key, each list in speed-dial number order.
template <typename KeyOf>
std::map<QByteArray, std::vector<std::size_t>> PositionsBy(const std::vector<SpeedDialEntry>& entries,
                                                           KeyOf keyOf)
{
    // Positions are appended in ascending order, and the stable sort then orders each list by
    // speed-dial number. Taking from a list's front therefore yields the lowest-numbered free
    // entry.
    std::map<QByteArray, std::vector<std::size_t>> positions;
    for (std::size_t i = 0; i < entries.size(); ++i)
        positions[keyOf(entries[i])].push_back(i);
    for (auto& [key, list] : positions)
        std::stable_sort(list.begin(), list.end(),
                         [&](std::size_t a, std::size_t b) { return entries[a].Index < entries[b].Index; });
    return positions;
}

/// Gives each contact the device entry it continues: same name and number first, then same name.
void Match(std::vector<Contact>& contacts, const std::vector<SpeedDialEntry>& device,
           std::vector<bool>& taken)
{
    // The '\0' between name and fax keeps pairs apart that would otherwise join into the same
    // bytes: ("ab","c") gives "ab\0c", while ("a","bc") gives "a\0bc".
    const auto byNameAndFax = PositionsBy(
        device, [](const SpeedDialEntry& e) { return FieldBytes(e.Name) + '\0' + FieldBytes(e.FaxNumber); });
    const auto byName = PositionsBy(device, [](const SpeedDialEntry& e) { return FieldBytes(e.Name); });
    // Marks the first untaken device position under the key as this contact's entry and gives the
    // contact that entry's number. A contact whose key lists only taken positions stays unmatched.
    auto take = [&](Contact& c, const auto& index, const QByteArray& key) {
        const auto it = index.find(key);
        if (it == index.end())
            return;
        for (const std::size_t pos : it->second)
            if (!taken[pos]) {
                taken[pos] = true;
                c.Matched = true;
                c.DevicePos = pos;
                c.Number = device[pos].Index;
                return;
            }
    };
    // Every exact name-and-fax match is made before any name-only match, so an entry whose fax
    // still agrees is not taken by another same-name contact. For example, with device #3 Ann 111
    // and #7 Ann 222 and source contacts Ann 222 and Ann 333: Ann 222 takes #7 first, then Ann 333
    // takes #3.
    for (Contact& c : contacts)
        take(c, byNameAndFax, c.NameKey + '\0' + c.FaxKey);
    for (Contact& c : contacts)
        if (!c.Matched)
            take(c, byName, c.NameKey);
}

Entry ReportEntry(const SpeedDialEntry& e, int codePage)
{
    return {e.Index, platform::FromCodePage(e.Name, sizeof e.Name, codePage),
            platform::FromCodePage(e.FaxNumber, sizeof e.FaxNumber, codePage)};
}

// Returns the smallest value in 1..max that no item's member holds, or 0 when all are used; values
// outside 1..max are ignored. For example, with numbers {1, 2, 4} the result is 3.
template <typename Item, typename Number>
int LowestFree(const std::vector<Item>& items, Number Item::*number, int max)
{
    std::vector<bool> used(static_cast<std::size_t>(max) + 1);
    for (const Item& item : items)
        if (item.*number >= 1 && item.*number <= max)
            used[static_cast<std::size_t>(item.*number)] = true;
    for (int n = 1; n <= max; ++n)
        if (!used[static_cast<std::size_t>(n)])
            return n;
    return 0;
}

void PlanEntries(const PhoneBookData& current, std::vector<Contact>& contacts, const Options& options,
                 Plan& plan, std::vector<bool>& unlisted)
{
    // taken is sized to the device list and is only read inside Match. unlisted comes out true for
    // each device entry that is kept although no contact matched it.
    std::vector<bool> taken(current.SpeedDials.size());
    Match(contacts, current.SpeedDials, taken);
    Report& report = plan.Summary;
    unlisted.assign(current.SpeedDials.size(), false);

    std::vector<const Contact*> byDevicePos(current.SpeedDials.size());
    for (const Contact& c : contacts)
        if (c.Matched)
            byDevicePos[c.DevicePos] = &c;
    // Device entries are planned in device order. An unmatched entry is kept as it is (and counted
    // in Kept) under KeepUnlisted, or reported as removed.
    for (std::size_t pos = 0; pos < current.SpeedDials.size(); ++pos) {
        const SpeedDialEntry& e = current.SpeedDials[pos];
        const Contact* c = byDevicePos[pos];
        if (!c) {
            if (options.KeepUnlisted) {
                unlisted[pos] = true;
                plan.Target.SpeedDials.push_back(e);
                ++report.Kept;
            } else {
                report.Removed.push_back(ReportEntry(e, options.CodePage));
            }
            continue;
        }
        // A matched entry keeps its number and its name bytes. Only its fax is replaced, and only
        // when the bytes differ; an unchanged entry counts as Kept, a changed one as Updated.
        SpeedDialEntry kept = e;
        if (FieldBytes(e.FaxNumber) == c->FaxKey) {
            ++report.Kept;
        } else {
            std::copy(std::begin(c->Fax), std::end(c->Fax), std::begin(kept.FaxNumber));
            report.Updated.push_back(ReportEntry(kept, options.CodePage));
        }
        plan.Target.SpeedDials.push_back(kept);
    }

    // New contacts take numbers in name order, each the lowest one still free in the target. The
    // target already holds the kept and unlisted entries, so no number repeats. When those entries
    // fill all 200 numbers, the contact is skipped as NoFreeNumber.
    for (Contact& c : contacts) {
        if (c.Matched)
            continue;
        const int number = LowestFree(plan.Target.SpeedDials, &SpeedDialEntry::Index, kMaxSpeedDials);
        if (number == 0) {
            report.Skipped.push_back({c.SortName, SkipReason::NoFreeNumber, {}});
            continue;
        }
        c.Number = number;
        SpeedDialEntry e;
        e.Index = number;
        std::copy(std::begin(c.Name), std::end(c.Name), std::begin(e.Name));
        std::copy(std::begin(c.Fax), std::end(c.Fax), std::begin(e.FaxNumber));
        plan.Target.SpeedDials.push_back(e);
        report.Added.push_back(ReportEntry(e, options.CodePage));
    }
}

// Non-zero member slots in slot order; empty slots hold 0.
std::vector<int> OccupiedSlots(const GroupEntry& g)
{
    std::vector<int> members;
    for (const std::uint8_t m : g.Members)
        if (m != 0)
            members.push_back(m);
    return members;
}

void PlanGroups(const PhoneBookData& current, const std::vector<Contact>& contacts,
                const std::vector<bool>& unlistedEntries, const Options& options, Plan& plan)
{
    Report& report = plan.Summary;
    // Only contacts that got a number join groups. A group's Name bytes and Text are set when its
    // first member arrives.
    std::map<QByteArray, SourceGroup> source;
    for (const Contact& c : contacts) {
        if (c.Number == 0)
            continue;
        for (const QByteArray& key : c.Groups) {
            SourceGroup& g = source[key];
            if (g.Members.empty()) {
                std::copy(key.begin(), key.end(), std::begin(g.Name));
                g.Text = platform::FromCodePage(g.Name, sizeof g.Name, options.CodePage);
            }
            g.Members.push_back(&c);
        }
    }

    // The device group each source group continues: the first of that name.
    std::map<QByteArray, std::size_t> deviceGroup;
    int unlistedKept = 0;
    // A device group continues a source group only if it is the first device group with that name.
    // Under KeepUnlisted, every other device group, including a later namesake, stays on the
    // device and takes one of the kMaxGroups places.
    for (std::size_t pos = 0; pos < current.Groups.size(); ++pos) {
        const QByteArray key = FieldBytes(current.Groups[pos].Name);
        if (source.contains(key) && deviceGroup.try_emplace(key, pos).second)
            continue;
        if (options.KeepUnlisted)
            ++unlistedKept;
    }

    std::vector<const QByteArray*> ranked;
    ranked.reserve(source.size());
    for (const auto& [key, g] : source)
        ranked.push_back(&key);
    // Larger source groups rank first, equal sizes by name. Only the first `room` are chosen. For
    // example, with 3 unlisted groups kept and kMaxGroups at 10, room is 7, so of 9 source groups
    // the two ranked last are skipped as TooManyGroups.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const QByteArray* a, const QByteArray* b) {
        const SourceGroup& ga = source.at(*a);
        const SourceGroup& gb = source.at(*b);
        if (ga.Members.size() != gb.Members.size())
            return ga.Members.size() > gb.Members.size();
        return NameLess(ga.Text, gb.Text, *a, *b);
    });
    const std::size_t room = static_cast<std::size_t>(std::max(0, kMaxGroups - unlistedKept));
    std::set<QByteArray> chosen;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (i < room)
            chosen.insert(*ranked[i]);
        else
            report.Skipped.push_back({source.at(*ranked[i]).Text, SkipReason::TooManyGroups, {}});
    }

    // Members: the source's in name order, then (KeepUnlisted) the device's unlisted ones.
    std::map<int, std::size_t> unlistedByNumber;
    for (std::size_t pos = 0; pos < current.SpeedDials.size(); ++pos)
        if (unlistedEntries[pos])
            unlistedByNumber.emplace(current.SpeedDials[pos].Index, pos);
    // Builds a group's member list: first the source members in name order, then the device
    // group's unlisted entries in slot order. A repeated number is ignored, and members past
    // kMaxMembers are reported as GroupFull under the group's text. Device members that are
    // matched contacts but not in this source group are left out.
    auto membersOf = [&](const QByteArray& key, const GroupEntry* device) {
        const SourceGroup& g = source.at(key);
        std::vector<int> members;
        auto add = [&](int number, const QString& name) {
            if (std::find(members.begin(), members.end(), number) != members.end())
                return;
            if (members.size() < static_cast<std::size_t>(kMaxMembers))
                members.push_back(number);
            else
                report.Skipped.push_back({name, SkipReason::GroupFull, g.Text});
        };
        for (const Contact* c : g.Members)
            add(c->Number, c->SortName);
        if (device)
            for (const int m : OccupiedSlots(*device))
                if (const auto it = unlistedByNumber.find(m); it != unlistedByNumber.end())
                    add(m, platform::FromCodePage(current.SpeedDials[it->second].Name, kTextField,
                                                  options.CodePage));
        return members;
    };
    // Clears every slot first, so no old member remains behind the new list, then fills slots from
    // the front and sets MemberCount.
    auto setMembers = [](GroupEntry& g, const std::vector<int>& members) {
        std::fill(std::begin(g.Members), std::end(g.Members), std::uint8_t{0});
        for (std::size_t i = 0; i < members.size(); ++i)
            g.Members[i] = static_cast<std::uint8_t>(members[i]);
        g.MemberCount = static_cast<std::uint8_t>(members.size());
    };

    for (std::size_t pos = 0; pos < current.Groups.size(); ++pos) {
        const GroupEntry& g = current.Groups[pos];
        const QByteArray key = FieldBytes(g.Name);
        const auto it = deviceGroup.find(key);
        const bool continued = it != deviceGroup.end() && it->second == pos && chosen.contains(key);
        // A first-of-name group whose source group was not chosen is removed, even under
        // KeepUnlisted, because its place was not reserved in room.
        if (!continued) {
            if (options.KeepUnlisted && !(it != deviceGroup.end() && it->second == pos))
                plan.Target.Groups.push_back(g);
            else
                report.GroupsRemoved << platform::FromCodePage(g.Name, sizeof g.Name, options.CodePage);
            continue;
        }
        const std::vector<int> members = membersOf(key, &g);
        std::vector<int> had = OccupiedSlots(g);
        // Membership is compared as sorted sets. The same members in another order leave the
        // device's slots and the group untouched; only a different set rewrites the slots and is
        // reported as updated.
        std::vector<int> sorted = members;
        std::sort(had.begin(), had.end());
        std::sort(sorted.begin(), sorted.end());
        GroupEntry next = g;
        if (had != sorted) {
            setMembers(next, members);
            report.GroupsUpdated << source.at(key).Text;
        }
        plan.Target.Groups.push_back(next);
    }

    // Pointers into `chosen` stay valid while the set is not changed. New groups are added in name
    // order, each with the lowest group number free among the planned groups.
    std::vector<const QByteArray*> added;
    for (const QByteArray& key : chosen)
        if (!deviceGroup.contains(key))
            added.push_back(&key);
    std::sort(added.begin(), added.end(), [&](const QByteArray* a, const QByteArray* b) {
        return NameLess(source.at(*a).Text, source.at(*b).Text, *a, *b);
    });
    for (const QByteArray* key : added) {
        const SourceGroup& s = source.at(*key);
        const int id = LowestFree(plan.Target.Groups, &GroupEntry::GroupId, kMaxGroups);
        if (id == 0) {
            report.Skipped.push_back({s.Text, SkipReason::TooManyGroups, {}});
            continue;
        }
        GroupEntry g;
        g.GroupId = static_cast<std::uint8_t>(id);
        std::copy(std::begin(s.Name), std::end(s.Name), std::begin(g.Name));
        setMembers(g, membersOf(*key, nullptr));
        plan.Target.Groups.push_back(g);
        report.GroupsAdded << s.Text;
    }
}

QJsonArray EntriesJson(const std::vector<Entry>& entries)
{
    QJsonArray list;
    for (const Entry& e : entries)
        list.append(QJsonObject{{QStringLiteral("number"), e.Number},
                                {QStringLiteral("name"), e.Name},
                                {QStringLiteral("fax"), e.Fax}});
    return list;
}

} // namespace

// Kept and Skipped do not count, so a sync that only skips contacts reports no change.
bool Report::Changed() const
{
    return !Added.empty() || !Removed.empty() || !Updated.empty() || !GroupsAdded.isEmpty() ||
           !GroupsRemoved.isEmpty() || !GroupsUpdated.isEmpty();
}

// PlanEntries must run first: it gives the contacts their numbers and marks the unlisted entries,
// and PlanGroups relies on both. `current` is only read; the planned phonebook is built in
// plan.Target.
Plan PlanSync(const PhoneBookData& current, const std::vector<ContactRecord>& source, const Options& options)
{
    Plan plan;
    std::vector<Contact> contacts = Contacts(source, options.CodePage, plan.Summary);
    std::vector<bool> unlisted;
    PlanEntries(current, contacts, options, plan, unlisted);
    PlanGroups(current, contacts, unlisted, options, plan);
    return plan;
}

// An out-of-range reason falls out of the switch and gets an empty text.
QString ReasonText(const Skip& skipped)
{
    switch (skipped.Reason) {
    case SkipReason::NoName:
        return QStringLiteral("a fax number without a name");
    case SkipReason::TooManyContacts:
        return QStringLiteral("more than %1 contacts with a fax number").arg(kMaxSpeedDials);
    case SkipReason::NoFreeNumber:
        return QStringLiteral("no free speed-dial number");
    case SkipReason::TooManyGroups:
        return QStringLiteral("more than %1 groups").arg(kMaxGroups);
    case SkipReason::GroupFull:
        return QStringLiteral("group \"%1\" has more than %2 members").arg(skipped.Group).arg(kMaxMembers);
    }
    return {};
}

// Skipped items appear as name and reason text. Groups appear only as their names, in added,
// removed and updated lists.
QJsonObject ReportJson(const Report& report)
{
    QJsonArray skipped;
    for (const Skip& s : report.Skipped)
        skipped.append(
            QJsonObject{{QStringLiteral("name"), s.Name}, {QStringLiteral("reason"), ReasonText(s)}});
    return QJsonObject{
        {QStringLiteral("changed"), report.Changed()},
        {QStringLiteral("added"), EntriesJson(report.Added)},
        {QStringLiteral("removed"), EntriesJson(report.Removed)},
        {QStringLiteral("updated"), EntriesJson(report.Updated)},
        {QStringLiteral("kept"), report.Kept},
        {QStringLiteral("skipped"), skipped},
        {QStringLiteral("groups"),
         QJsonObject{{QStringLiteral("added"), QJsonArray::fromStringList(report.GroupsAdded)},
                     {QStringLiteral("removed"), QJsonArray::fromStringList(report.GroupsRemoved)},
                     {QStringLiteral("updated"), QJsonArray::fromStringList(report.GroupsUpdated)}}},
    };
}

} // namespace syncplan
