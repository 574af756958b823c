// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a device's phonebook becomes when it follows an address book: a pure function of the
// phonebook the device holds and the source's contacts, the same for the same two inputs.
#include "phonebook/ContactRecord.h"
#include "phonebook/PhoneBookData.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace syncplan {

/// Why a contact or a group of the source is not on the device after the sync.
enum class SkipReason {
    NoName,          ///< a fax number without a name (Skip::Name holds the number)
    TooManyContacts, ///< past the first 200 contacts in name order
    NoFreeNumber,    ///< every speed-dial number is taken (entries kept by KeepUnlisted)
    TooManyGroups,   ///< not among the 10 largest groups (Skip::Name is the group's)
    GroupFull,       ///< past the first 99 members of Skip::Group in name order
};

struct Skip
{
    QString Name;
    SkipReason Reason = SkipReason::NoName;
    QString Group; ///< the full group, for GroupFull
};

/// One speed-dial entry of the report, its texts read in the plan's code page.
struct Entry
{
    int Number = 0;
    QString Name;
    QString Fax;
    bool operator==(const Entry&) const = default;
};

struct Report
{
    std::vector<Entry> Added;
    std::vector<Entry> Removed;
    std::vector<Entry> Updated; ///< same name and number, a new fax number (the new one here)
    int Kept = 0;               ///< entries left exactly as they were
    std::vector<Skip> Skipped;
    QStringList GroupsAdded;
    QStringList GroupsRemoved;
    QStringList GroupsUpdated; ///< members changed
    /// Whether the device must be written: false exactly when the target equals the phonebook
    /// the device holds.
    [[nodiscard]] bool Changed() const;
};

struct Options
{
    /// Entries and groups that the source does not list stay on the device as they are.
    bool KeepUnlisted = false;
    /// The code page of the device's texts: the source's texts are written in it and the fields
    /// compared as bytes, so an unchanged contact is equal byte for byte.
    int CodePage = 1252;
};

struct Plan
{
    PhoneBookData Target;
    Report Summary;
};

/// Plans the sync. `source` holds the contacts after the import's filters; a contact without a fax
/// number is no fax contact and is passed over, one without a name is skipped. Contacts with the
/// same name and number (as field bytes) are one, their categories joined; categories are trimmed
/// and empty ones ignored.
///
/// Rules, in order: the contacts in name order (case-insensitive, then exact, then the number),
/// the first 200 taken. An entry with the same name and number keeps its speed-dial number; then
/// one with the same name keeps its number and takes the new fax number (the lowest-numbered
/// first when names repeat). Entries the source does not list go, unless KeepUnlisted; new
/// entries take the lowest free numbers in name order. Groups come from the categories of the
/// contacts that got a number; a group of the same name keeps its id, device groups the source
/// does not name go (unless KeepUnlisted), and of more groups than fit the largest are taken
/// (ties by name); new groups take the lowest free ids in name order. A group takes its first
/// 99 members in name order (with KeepUnlisted, then its unlisted members). A group whose
/// members do not change keeps its slots as they are. The target keeps the device's order, new
/// entries and groups after it.
[[nodiscard]] Plan PlanSync(const PhoneBookData& current, const std::vector<ContactRecord>& source,
                            const Options& options);

/// One line of English for a skipped contact or group, as the report shows it.
[[nodiscard]] QString ReasonText(const Skip& skipped);

/// The report for scripts: {"changed", "added", "removed", "updated", "kept", "skipped",
/// "groups": {"added", "removed", "updated"}}, an entry as {"number", "name", "fax"}, a skip as
/// {"name", "reason"}.
[[nodiscard]] QJsonObject ReportJson(const Report& report);

} // namespace syncplan
