// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

/// One contact as a contact file or an address book gives it, before the name and number filters
/// and the code page: the import adds it to the store, the directory sync plans from it.
struct ContactRecord
{
    QString Name;           ///< the display name (or what stands for it: N, first + last, company)
    QString FaxNumber;      ///< the fax number chosen (the work fax first), one value
    QStringList Categories; ///< the groups the source puts the contact in
};
