// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small phonebooks for tests: entries and groups put into the test's store, byte for byte, as a
// device read or a backup would.
#include "phonebook/PhoneBookStore.h"

#include <QList>
#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace testsupport {

/// The store the windows and dialogs of a test program work on (the program's start-up owns one
/// the same way).
inline PhoneBookStore& Store()
{
    static PhoneBookStore store;
    return store;
}

inline void CopyText(char (&field)[kTextField], const char* text)
{
    std::memcpy(field, text, std::min<std::size_t>(std::strlen(text), kTextField - 1));
}

/// Replaces the store's phonebook with `data`; the store must take it.
inline void Put(const PhoneBookData& data)
{
    if (Store().ReplaceAll(data) != PhoneBookStore::Result::Done)
        qFatal("the store refused the test's phonebook");
}

inline void ClearStore()
{
    Put({});
}

inline SpeedDialEntry MakeEntry(int index, const char* name, const char* fax)
{
    SpeedDialEntry e;
    e.Index = index;
    CopyText(e.Name, name);
    CopyText(e.FaxNumber, fax);
    return e;
}

inline void PutEntry(int index, const char* name, const char* fax)
{
    PhoneBookData data = Store().Data();
    data.SpeedDials.push_back(MakeEntry(index, name, fax));
    Put(data);
}

/// Entries first..last named "E<n>" with fax number "<n>0".
inline void PutEntries(int first, int last)
{
    PhoneBookData data = Store().Data();
    for (int i = first; i <= last; ++i)
        data.SpeedDials.push_back(MakeEntry(i, QByteArray("E" + QByteArray::number(i)).constData(),
                                            QByteArray::number(i * 10).constData()));
    Put(data);
}

/// A group whose member slots hold the numbers in the given order (0 leaves a slot free).
inline void PutGroup(int id, const char* name, std::initializer_list<int> members = {})
{
    GroupEntry g;
    g.GroupId = static_cast<std::uint8_t>(id);
    CopyText(g.Name, name);
    int i = 0;
    for (int m : members) {
        g.Members[i++] = static_cast<std::uint8_t>(m);
        if (m != 0)
            ++g.MemberCount;
    }
    PhoneBookData data = Store().Data();
    data.Groups.push_back(g);
    Put(data);
}

inline const GroupEntry* FindGroup(const char* name)
{
    const int pos = Store().FindGroupPosition(QString::fromLatin1(name));
    return pos < 0 ? nullptr : &Store().Groups()[static_cast<std::size_t>(pos)];
}

/// The occupied member slots of a group in slot order; empty when there is no such group.
inline QList<int> MembersOf(const char* name)
{
    QList<int> members;
    if (const GroupEntry* g = FindGroup(name))
        for (std::uint8_t m : g->Members)
            if (m != 0)
                members << m;
    return members;
}

inline QList<int> StoredNumbers()
{
    QList<int> numbers;
    for (const SpeedDialEntry& e : Store().SpeedDials())
        numbers << e.Index;
    return numbers;
}

} // namespace testsupport
