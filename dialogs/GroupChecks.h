// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the entry dialog, the group dialogs and the main window's editing commands:
// reading a speed-dial number from a list cell, and the list of groups with check boxes.
#include <QString>
#include <climits>

class PhoneBookStore;
struct GroupEntry;
namespace ui {
class ListView;
}

/// The integer value of a speed-dial number text: the leading decimal digits of its 8-bit form.
[[nodiscard]] int EntryNumberOf(const QString& text);
/// The text without its leading white space.
[[nodiscard]] QString WithoutLeadingSpace(const QString& text);
/// True when a member slot of the group holds the number.
[[nodiscard]] bool GroupHolds(const GroupEntry& group, int number);
/// True when the name, as the store would keep it, is the text of the group filter's own
/// all-groups (IDS_ALL_GROUPS) or no-group (IDS_NO_GROUP) item; no new group may bear it.
[[nodiscard]] bool IsViewItemName(const QString& name);
/// Group names each followed by a backslash, without the trailing backslashes; the no-group text
/// (IDS_NO_GROUP) when nothing is left.
[[nodiscard]] QString FinishGroupText(QString joined);

/// Sets up a group check list: the check column (IDS_COLUMN_USE), the hidden GroupId column
/// (IDS_COLUMN_NUMBER) and the name column (IDS_COLUMN_GROUP_NAME); check boxes, grid lines, full-row
/// selection.
void SetUpGroupCheckList(ui::ListView* list, int checkWidth, int nameWidth);
/// One unchecked row per group in store order; the groups holding the number get a check mark.
void FillGroupCheckList(ui::ListView* list, const PhoneBookStore& store, int number);
/// A left click on the header of column 0 sets the first `limit` rows to the opposite of row 0.
void ToggleAllChecks(ui::ListView* list, int column, Qt::MouseButton button, int limit = INT_MAX);
/// Makes the entry a member of every checked group of the list and of no unchecked one (groups
/// found by the GroupId of their rows). A full group shows the group-full message (128/154): with
/// `sharedWarning` once for all calls sharing the flag, else once per row. A number no stored
/// entry has leaves every group. Returns the entry's group text: the groups it joined, in list
/// order.
QString ApplyGroupChecks(PhoneBookStore& store, const ui::ListView& list, int number, bool* sharedWarning);
