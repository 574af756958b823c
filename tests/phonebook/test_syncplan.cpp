// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/SyncPlan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <algorithm>
#include <cstring>

namespace {

constexpr int kCodePage = 1252;

void Put(char (&field)[kTextField], const QByteArray& bytes)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(std::min<qsizetype>(bytes.size(), 32)));
}

/// "N:name:fax" entries and "id:name:m m m" groups (0 for a free slot); texts in code page 1252.
PhoneBookData Device(const QStringList& entries, const QStringList& groups = {})
{
    // Each spec is split on colons, so it needs at least three fields; f[2] holds the fax number
    // for an entry and the space-separated member list for a group.
    PhoneBookData data;
    for (const QString& spec : entries) {
        const QStringList f = spec.split(QLatin1Char(':'));
        SpeedDialEntry e;
        e.Index = f[0].toInt();
        Put(e.Name, f[1].toLatin1());
        Put(e.FaxNumber, f[2].toLatin1());
        data.SpeedDials.push_back(e);
    }
    for (const QString& spec : groups) {
        const QStringList f = spec.split(QLatin1Char(':'));
        GroupEntry g;
        g.GroupId = static_cast<std::uint8_t>(f[0].toInt());
        Put(g.Name, f[1].toLatin1());
        // Slots fill in the order given, zeros included, but MemberCount counts only the nonzero
        // numbers: "2:Team:3 0 7" stores members 3, 0, 7 with a count of 2.
        int slot = 0;
        for (const QString& m : f[2].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            g.Members[slot++] = static_cast<std::uint8_t>(m.toInt());
            if (m.toInt() != 0)
                ++g.MemberCount;
        }
        data.Groups.push_back(g);
    }
    return data;
}

/// "name:fax:category|category" contacts.
std::vector<ContactRecord> Source(const QStringList& contacts)
{
    std::vector<ContactRecord> records;
    for (const QString& spec : contacts) {
        const QStringList f = spec.split(QLatin1Char(':'));
        // A contact without a third field gets no categories; "Ann:" keeps an empty fax and ":12"
        // an empty name, which the rows below use for the contacts PlanSync drops or skips.
        records.push_back({f[0], f[1], f.size() > 2 ? f[2].split(QLatin1Char('|')) : QStringList()});
    }
    return records;
}

QString Text(const char (&field)[kTextField])
{
    // Reads up to the first zero byte and maps each byte to the same code point, which for the
    // letters used in these rows gives the same text as code page 1252.
    return QString::fromLatin1(field);
}

/// The target as the device holds it: entries by number, groups by id with their occupied slots.
QStringList Holds(PhoneBookData data)
{
    // The data is taken by value, so sorting leaves the plan untouched; the order PlanSync emits
    // is thus not part of what the rows compare, and only Bytes checks it.
    std::sort(data.SpeedDials.begin(), data.SpeedDials.end(),
              [](const SpeedDialEntry& a, const SpeedDialEntry& b) { return a.Index < b.Index; });
    std::sort(data.Groups.begin(), data.Groups.end(),
              [](const GroupEntry& a, const GroupEntry& b) { return a.GroupId < b.GroupId; });
    QStringList holds;
    // Entries read "N:name:fax", e.g. "3:Abe:66"; groups follow as "gID:name:members".
    for (const SpeedDialEntry& e : data.SpeedDials)
        holds << QStringLiteral("%1:%2:%3").arg(e.Index).arg(Text(e.Name), Text(e.FaxNumber));
    for (const GroupEntry& g : data.Groups) {
        QStringList members;
        // Free slots are dropped, so a group stored as 3, 0, 7 reads "g2:Team:3 7", the same as
        // one stored as 3, 7.
        for (const std::uint8_t m : g.Members)
            if (m != 0)
                members << QString::number(m);
        holds << QStringLiteral("g%1:%2:%3").arg(g.GroupId).arg(Text(g.Name), members.join(' '));
    }
    return holds;
}

// The speed-dial numbers of the entries in report order, space-separated, e.g. "3 5".
QString Numbers(const std::vector<syncplan::Entry>& entries)
{
    QStringList numbers;
    for (const syncplan::Entry& e : entries)
        numbers << QString::number(e.Number);
    return numbers.join(' ');
}

/// The report in one line: only the parts that are not empty.
QString Summary(const syncplan::Report& r)
{
    QStringList parts;
    if (!r.Added.empty())
        parts << QStringLiteral("added ") + Numbers(r.Added);
    if (!r.Removed.empty())
        parts << QStringLiteral("removed ") + Numbers(r.Removed);
    if (!r.Updated.empty())
        parts << QStringLiteral("updated ") + Numbers(r.Updated);
    // "kept" is always present, even at zero, so a report with nothing else reads "kept 0"; every
    // other part appears only when it has items.
    parts << QStringLiteral("kept %1").arg(r.Kept);
    if (!r.GroupsAdded.isEmpty())
        parts << QStringLiteral("groups added ") + r.GroupsAdded.join(' ');
    if (!r.GroupsRemoved.isEmpty())
        parts << QStringLiteral("groups removed ") + r.GroupsRemoved.join(' ');
    if (!r.GroupsUpdated.isEmpty())
        parts << QStringLiteral("groups updated ") + r.GroupsUpdated.join(' ');
    // Each skip reads "skipped <name> (<reason>)", where the name is whatever the Skip carries,
    // e.g. the fax "12" for a contact without a name.
    for (const syncplan::Skip& s : r.Skipped)
        parts << QStringLiteral("skipped %1 (%2)").arg(s.Name, syncplan::ReasonText(s));
    return parts.join(QStringLiteral("; "));
}

// Raw memory of every entry and then every group in the order the target holds them, so comparing
// two results catches a change of order, of a text's trailing bytes or of a free member slot that
// Holds would hide.
QByteArray Bytes(const PhoneBookData& data)
{
    QByteArray bytes;
    for (const SpeedDialEntry& e : data.SpeedDials)
        bytes += QByteArray(reinterpret_cast<const char*>(&e), sizeof e);
    for (const GroupEntry& g : data.Groups)
        bytes += QByteArray(reinterpret_cast<const char*>(&g), sizeof g);
    return bytes;
}

/// Checks what holds for every plan: the same for the source in any order, a second sync against
/// the target changes nothing, and no change means the very bytes the device holds.
void CheckPlanRules(const PhoneBookData& current, const std::vector<ContactRecord>& source,
                    const syncplan::Options& options, const syncplan::Plan& plan)
{
    // The same contacts in reverse order must give the same target and the same report, so no
    // result may depend on the order the source lists them in.
    std::vector<ContactRecord> reversed(source.rbegin(), source.rend());
    const syncplan::Plan again = syncplan::PlanSync(current, reversed, options);
    QCOMPARE(Holds(again.Target), Holds(plan.Target));
    QCOMPARE(Summary(again.Summary), Summary(plan.Summary));

    // Syncing the planned target against the same source must find it already matching: the second
    // plan reports no change and keeps the target's bytes as they are.
    const syncplan::Plan second = syncplan::PlanSync(plan.Target, source, options);
    QVERIFY2(!second.Summary.Changed(), qPrintable(Summary(second.Summary)));
    QCOMPARE(Bytes(second.Target), Bytes(plan.Target));

    // A plan that reports no change must leave the device's data exactly as it was, down to a free
    // slot such as the zero in "3 0 7".
    if (!plan.Summary.Changed())
        QCOMPARE(Bytes(plan.Target), Bytes(current));
}

} // namespace

// Two table-driven cases compare the planned target and summary with expected strings and also run
// CheckPlanRules on each plan; the third pins the JSON report.
class TestSyncPlan : public QObject
{
    Q_OBJECT
private slots:
    void plans_data();
    void plans();
    void limits_data();
    void limits();
    void reportJson();
};

void TestSyncPlan::plans_data()
{
    QTest::addColumn<QStringList>("device");
    QTest::addColumn<QStringList>("deviceGroups");
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<bool>("keepUnlisted");
    QTest::addColumn<QStringList>("holds");
    QTest::addColumn<QString>("summary");

    // "Nofax:" has no fax and is left out unreported; the rest are numbered by name ignoring case:
    // Alice 1, bob 2, Carl 3.
    QTest::newRow("empty device: lowest numbers in name order, case aside")
        << QStringList() << QStringList() << QStringList{"bob:200", "Carl:300", "Alice:100", "Nofax:"}
        << false << QStringList{"1:Alice:100", "2:bob:200", "3:Carl:300"} << "added 1 2 3; kept 0";
    // Ann keeps 1, Ben is updated at 2 with fax 99, Cat at 3 and Dan at 5 are removed, and the new
    // Abe and Eve, in name order, take the lowest free numbers, 3 and 4.
    QTest::newRow("kept, updated, removed first, then new in the freed numbers")
        << QStringList{"1:Ann:11", "2:Ben:22", "3:Cat:33", "5:Dan:55"} << QStringList()
        << QStringList{"Ann:11", "Ben:99", "Eve:77", "Abe:66"} << false
        << QStringList{"1:Ann:11", "2:Ben:99", "3:Abe:66", "4:Eve:77"}
        << "added 3 4; removed 3 5; updated 2; kept 1";
    // With keepUnlisted, Cat and Dan stay at 3 and 5 and group Old keeps its members, so the free
    // numbers are 4 and 6: Abe gets 4 and Eve 6.
    QTest::newRow("keep unlisted") << QStringList{"1:Ann:11", "2:Ben:22", "3:Cat:33", "5:Dan:55"}
                                   << QStringList{"4:Old:3 5"}
                                   << QStringList{"Ann:11", "Ben:99", "Eve:77", "Abe:66"} << true
                                   << QStringList{"1:Ann:11", "2:Ben:99", "3:Cat:33",  "4:Abe:66",
                                                  "5:Dan:55", "6:Eve:77", "g4:Old:3 5"}
                                   << "added 4 6; updated 2; kept 3";
    // Entries are matched, not renumbered: Ann stays at 7 and Ben at 3 though the source lists Ben
    // first, and Team's free middle slot counts as no change.
    QTest::newRow("already there: nothing changes")
        << QStringList{"7:Ann:11", "3:Ben:22"} << QStringList{"2:Team:3 0 7"}
        << QStringList{"Ben:22:Team", "Ann:11:Team"} << false
        << QStringList{"3:Ben:22", "7:Ann:11", "g2:Team:3 7"} << "kept 2";
    // Sales:2 matches the entry at 7 with that fax and is kept; Sales:3 matches none and takes the
    // lowest remaining number, 4, as an update; the entry at 9 is left over and removed.
    QTest::newRow("repeated names: same number first, then the lowest number")
        << QStringList{"9:Sales:5", "4:Sales:1", "7:Sales:2"} << QStringList()
        << QStringList{"Sales:3", "Sales:2"} << false << QStringList{"4:Sales:3", "7:Sales:2"}
        << "removed 9; updated 4; kept 1";
    // Both Ann lines become entry 1, in groups A and "B " (expected to read B); "Ann:" without a
    // fax goes unreported, while ":12" is reported under its fax.
    QTest::newRow("a contact twice is one entry in both groups")
        << QStringList() << QStringList() << QStringList{"Ann:11:A", "Ann:11:B ", "Ann:", ":12"} << false
        << QStringList{"1:Ann:11", "g1:A:1", "g2:B:1"}
        << "added 1; kept 0; groups added A B; skipped 12 (a fax number without a name)";
    // Team keeps id 4 but loses Ben, so it is updated; Old gets no contact and goes, freeing id 1,
    // which New takes as the lowest free id.
    QTest::newRow("groups: same name keeps its id, others go, new take the lowest free id")
        << QStringList{"1:Ann:11", "2:Ben:22"} << QStringList{"1:Old:1", "4:Team:1 2"}
        << QStringList{"Ann:11:Team|New", "Ben:22"} << false
        << QStringList{"1:Ann:11", "2:Ben:22", "g1:New:1", "g4:Team:1"}
        << "kept 2; groups added New; groups removed Old; groups updated Team";
    // Ben at 2 is not in the source but stays, and stays in Team beside the listed Ann, giving
    // "g4:Team:1 2".
    QTest::newRow("keep unlisted keeps the unlisted members of a listed group")
        << QStringList{"1:Ann:11", "2:Ben:22"} << QStringList{"4:Team:2"} << QStringList{"Ann:11:Team"}
        << true << QStringList{"1:Ann:11", "2:Ben:22", "g4:Team:1 2"} << "kept 2; groups updated Team";
    // 43 characters, of which the device holds the first 32; the full name in the source must
    // still match that stored entry.
    const QString longName = QStringLiteral("Anna-Maria Theresia von Habsburg-Lothringen");
    const QString stored = QStringLiteral("5:%1:1").arg(longName.left(32));
    // A name with a letter outside ASCII, held as one byte in the code page; both entries must
    // come out kept, not updated.
    const QString umlaut = QStringLiteral("M%1ller:2").arg(QChar(0xfc));
    QTest::newRow("texts compared as stored: a long name and a code-page letter")
        << QStringList{stored, "6:" + umlaut} << QStringList() << QStringList{longName + ":1", umlaut}
        << false << QStringList{stored, "6:" + umlaut} << "kept 2";
}

void TestSyncPlan::plans()
{
    QFETCH(QStringList, device);
    QFETCH(QStringList, deviceGroups);
    QFETCH(QStringList, source);
    QFETCH(bool, keepUnlisted);
    QFETCH(QStringList, holds);
    QFETCH(QString, summary);

    const PhoneBookData current = Device(device, deviceGroups);
    const std::vector<ContactRecord> records = Source(source);
    // Braced in the order keepUnlisted, then code page.
    const syncplan::Options options{keepUnlisted, kCodePage};
    const syncplan::Plan plan = syncplan::PlanSync(current, records, options);
    QCOMPARE(Holds(plan.Target), holds);
    QCOMPARE(Summary(plan.Summary), summary);
    // A row that meets its fixed expectations must also hold up under reversed input and a second
    // sync.
    CheckPlanRules(current, records, options, plan);
}

// Rows push against the caps of 200 entries, 10 groups and 99 members per group, each overflow
// reported by name and reason.
void TestSyncPlan::limits_data()
{
    QTest::addColumn<int>("contacts");
    QTest::addColumn<int>("unlistedEntries");
    QTest::addColumn<QList<int>>("groupSizes");
    QTest::addColumn<int>("unlistedGroups");
    QTest::addColumn<QString>("holds");
    QTest::addColumn<QStringList>("skipped");

    // Contact n is "C<nnn>"; group k takes the first groupSizes[k] contacts and is named G<kk>.
    QTest::newRow("205 contacts: the first 200 in name order")
        << 205 << 0 << QList<int>() << 0 << "200 entries, 0 groups"
        << QStringList{"C201 (more than 200 contacts with a fax number)",
                       "C202 (more than 200 contacts with a fax number)",
                       "C203 (more than 200 contacts with a fax number)",
                       "C204 (more than 200 contacts with a fax number)",
                       "C205 (more than 200 contacts with a fax number)"};
    // The three device entries stay because keepUnlisted is set from unlistedEntries, so only 197
    // numbers are free and C198 to C200 get none.
    QTest::newRow("numbers taken by unlisted entries")
        << 200 << 3 << QList<int>() << 0 << "200 entries, 0 groups"
        << QStringList{"C198 (no free speed-dial number)", "C199 (no free speed-dial number)",
                       "C200 (no free speed-dial number)"};
    // Sizes 10 down to 1 with three groups of size 1: these ties go by name, so G10 is the tenth
    // group kept and G11 and G12 are reported.
    QTest::newRow("12 groups: the 10 largest, ties by name")
        << 20 << 0 << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1} << 0 << "20 entries, 10 groups"
        << QStringList{"G11 (more than 10 groups)", "G12 (more than 10 groups)"};
    // The kept unlisted group holds one of the 10 ids, leaving 9 for the source, so G10 is dropped
    // as well.
    QTest::newRow("12 groups and an unlisted one kept")
        << 20 << 0 << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1} << 1 << "20 entries, 10 groups"
        << QStringList{"G10 (more than 10 groups)", "G11 (more than 10 groups)", "G12 (more than 10 groups)"};
    // All 101 contacts still get entries, but G01 takes only 99 members, so C100 and C101 stay out
    // of it.
    QTest::newRow("101 members: the first 99 in name order")
        << 101 << 0 << QList<int>{101} << 0 << "101 entries, 1 groups"
        << QStringList{"C100 (group \"G01\" has more than 99 members)",
                       "C101 (group \"G01\" has more than 99 members)"};
}

void TestSyncPlan::limits()
{
    QFETCH(int, contacts);
    QFETCH(int, unlistedEntries);
    QFETCH(QList<int>, groupSizes);
    QFETCH(int, unlistedGroups);
    QFETCH(QString, holds);
    QFETCH(QStringList, skipped);

    QStringList device;
    // Unlisted entries take numbers from 1 up and names that do not start with "C", which the
    // member check below relies on to pass over them.
    for (int i = 1; i <= unlistedEntries; ++i)
        device << QStringLiteral("%1:Unlisted %1:9%1").arg(i);
    QStringList deviceGroups;
    // Each unlisted group has an empty member list after its last colon.
    for (int i = 1; i <= unlistedGroups; ++i)
        deviceGroups << QStringLiteral("%1:Unlisted %1:").arg(i);
    std::vector<ContactRecord> source;
    // Built from the highest number down, so the source lists contacts in the reverse of the name
    // order the plan must use.
    for (int n = contacts; n >= 1; --n) {
        // Three-digit zero padding makes name order equal number order, C009 before C010; the fax
        // is 1000 + n, so C007 has 1007.
        ContactRecord c{QStringLiteral("C%1").arg(n, 3, 10, QLatin1Char('0')), QString::number(1000 + n), {}};
        // Contact n joins group k when n is at most that group's size, so group k holds C001 up to
        // C<size>.
        for (int k = 0; k < groupSizes.size(); ++k)
            if (n <= groupSizes[k])
                c.Categories << QStringLiteral("G%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        source.push_back(c);
    }
    const PhoneBookData current = Device(device, deviceGroups);
    // keepUnlisted is on exactly when the row puts something on the device, so that data survives
    // the plan.
    const syncplan::Options options{unlistedEntries + unlistedGroups > 0, kCodePage};
    const syncplan::Plan plan = syncplan::PlanSync(current, source, options);

    QCOMPARE(QStringLiteral("%1 entries, %2 groups")
                 .arg(plan.Target.SpeedDials.size())
                 .arg(plan.Target.Groups.size()),
             holds);
    QStringList reported;
    for (const syncplan::Skip& s : plan.Summary.Skipped)
        reported << QStringLiteral("%1 (%2)").arg(s.Name, syncplan::ReasonText(s));
    QCOMPARE(reported, skipped);
    // What was placed is the start of the name order, never a random pick.
    for (const GroupEntry& g : plan.Target.Groups) {
        // Within each group, members whose names start with "C" must run C001, C002, and so on in
        // slot order over the first MemberCount slots; a member pointing at no entry fails.
        int expected = 1;
        for (int slot = 0; slot < g.MemberCount; ++slot) {
            const auto it = std::find_if(plan.Target.SpeedDials.begin(), plan.Target.SpeedDials.end(),
                                         [&](const SpeedDialEntry& e) { return e.Index == g.Members[slot]; });
            QVERIFY(it != plan.Target.SpeedDials.end());
            if (QByteArray(it->Name).startsWith("C"))
                QCOMPARE(QByteArray(it->Name),
                         QStringLiteral("C%1").arg(expected++, 3, 10, QLatin1Char('0')).toLatin1());
        }
    }
    CheckPlanRules(current, source, options, plan);
}

void TestSyncPlan::reportJson()
{
    // The device has Ann at 1, Ben at 2 and Cat at 3, with group Old holding Cat.
    const PhoneBookData current = Device({"1:Ann:11", "2:Ben:22", "3:Cat:33"}, {"1:Old:3"});
    // Ann is kept, Ben is updated at 2 and put in Team, Cat is removed, which frees 3 for Dan, and
    // ":55" is skipped.
    const syncplan::Plan plan =
        syncplan::PlanSync(current, Source({"Ann:11", "Ben:99:Team", "Dan:44", ":55"}), {false, kCodePage});
    const QJsonObject json = syncplan::ReportJson(plan.Summary);
    // QJsonObject keeps its keys sorted, so the expected text lists them alphabetically rather
    // than in the order the report fills them.
    const QByteArray expected = R"({"added":[{"fax":"44","name":"Dan","number":3}],)"
                                R"("changed":true,)"
                                R"("groups":{"added":["Team"],"removed":["Old"],"updated":[]},)"
                                R"("kept":1,)"
                                R"("removed":[{"fax":"33","name":"Cat","number":3}],)"
                                R"("skipped":[{"name":"55","reason":"a fax number without a name"}],)"
                                R"("updated":[{"fax":"99","name":"Ben","number":2}]})";
    QCOMPARE(QJsonDocument(json).toJson(QJsonDocument::Compact), expected);

    // The same entries, with Cat still in Old, differ in nothing, so "changed" must be false.
    const syncplan::Plan none = syncplan::PlanSync(current, Source({"Ann:11", "Ben:22", "Cat:33:Old"}), {});
    QCOMPARE(syncplan::ReportJson(none.Summary).value("changed").toBool(), false);
}

// Nothing here measures fonts or shows widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestSyncPlan)
#include "test_syncplan.moc"
