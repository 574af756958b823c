// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/GroupChecks.h"
#include "app/JobParams.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"

#include <algorithm>

namespace {
constexpr int kIdColumn = 1;
constexpr int kNameColumn = 2;

/// The position in `Groups` of the group a check-list row stands for, by its GroupId; -1 if gone.
int GroupPositionOfRow(const PhoneBookStore& store, const ui::ListView& list, int row)
{
    bool ok = false;
    const int id = list.GetItemText(row, kIdColumn).toInt(&ok);
    return ok ? store.FindGroupById(id) : -1;
}
} // namespace

int EntryNumberOf(const QString& text)
{
    const long value = TextToLong(QString::fromLatin1(platform::ToCodePage(text)));
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

QString WithoutLeadingSpace(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

bool GroupHolds(const GroupEntry& group, int number)
{
    if (number <= 0)
        return false; // 0 marks a free slot
    for (std::uint8_t m : group.Members)
        if (m == number)
            return true;
    return false;
}

bool IsViewItemName(const QString& name)
{
    char field[kTextField];
    platform::CopyToField(field, kTextField, name);
    const QString stored = PhoneBookStore::Text(field);
    return stored == resources::String(IDS_ALL_GROUPS) || stored == resources::String(IDS_NO_GROUP);
}

QString FinishGroupText(QString joined)
{
    while (joined.endsWith(QLatin1Char('\\')))
        joined.chop(1);
    return joined.isEmpty() ? resources::String(IDS_NO_GROUP) : joined;
}

void SetUpGroupCheckList(ui::ListView* list, int checkWidth, int nameWidth)
{
    list->SetExtendedStyle(ui::ListView::GridLines | ui::ListView::CheckBoxes | ui::ListView::FullRowSelect);
    list->InsertColumn(0, resources::String(IDS_COLUMN_USE), checkWidth);
    list->InsertColumn(1, resources::String(IDS_COLUMN_NUMBER), 0);
    list->InsertColumn(2, resources::String(IDS_COLUMN_GROUP_NAME), nameWidth);
}

void FillGroupCheckList(ui::ListView* list, const PhoneBookStore& store, int number)
{
    for (const GroupEntry& g : store.Groups()) {
        const int row =
            list->AppendRow({QString(), QString::number(g.GroupId), PhoneBookStore::Text(g.Name)});
        if (GroupHolds(g, number))
            list->SetCheck(row, true);
    }
}

void ToggleAllChecks(ui::ListView* list, int column, Qt::MouseButton button, int limit)
{
    const int rows = list->GetItemCount();
    if (column != 0 || button != Qt::LeftButton || rows == 0)
        return;
    const bool checked = !list->GetCheck(0);
    for (int row = 0; row < rows && row < limit; ++row)
        list->SetCheck(row, checked);
}

// NOLINTNEXTLINE(readability-non-const-parameter): written through the reference `warn`
QString ApplyGroupChecks(PhoneBookStore& store, const ui::ListView& list, int number, bool* sharedWarning)
{
    // A list row can outlive its entry (one entry shown twice, one row deleted): such a number
    // joins no group, so that no group refers to a deleted entry.
    const bool stored = store.FindEntry(number) != nullptr;
    QString text;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const bool checked = stored && list.GetCheck(row);
        const int position = GroupPositionOfRow(store, list, row);
        bool ownWarning = true;
        bool& warn = sharedWarning ? *sharedWarning : ownWarning;
        if (position < 0)
            continue;
        // By GroupId: a group named like the no-group text is still a group.
        const PhoneBookStore::Result result =
            store.SetGroupMembershipAt(static_cast<std::size_t>(position), number, checked);
        if (result == PhoneBookStore::Result::GroupFull && warn) {
            ShowMessageById(IDS_GROUP_FULL, IDS_ADD_TO_GROUP, false);
            warn = false;
        }
        if (result == PhoneBookStore::Result::Done && checked)
            text += list.GetItemText(row, kNameColumn) + QLatin1Char('\\');
    }
    return FinishGroupText(text);
}
