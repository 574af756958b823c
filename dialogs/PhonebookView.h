// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// What the entry and group dialogs tell the window that lists the phonebook after they changed
/// the store, so that they need not know that window.
class PhonebookView
{
public:
    /// An entry was added: the speed-dial list is filled again.
    virtual void EntryAdded() = 0;
    /// The group manager changed groups: the list is filled again keeping its selection, and the
    /// phonebook counts as modified.
    virtual void GroupsChanged() = 0;
    /// A group was renamed: the group filter is filled again, still on the group if it was.
    virtual void GroupRenamed(const QString& oldName, const QString& newName) = 0;

protected:
    ~PhonebookView() = default;
};
