// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the heading of a CSV column means, in any of the twelve languages of the program: the
// columns of Outlook, Google, Thunderbird and hand-made files, matched by keyword.
#include "phonebook/ExchangeImport.h"

#include <QString>

namespace exchange {

enum class ColumnKind {
    Unknown,    ///< no heading word known
    Other,      ///< a known heading that the import does not read (e-mail, title, nickname, ...)
    Fax,        ///< a fax number, with its FaxRank
    Phone,      ///< a telephone number that is no fax
    Categories, ///< the groups of a contact (Outlook "Categories", Google "Group Membership")
    Company,
    DisplayName, ///< the whole name, said so ("Display Name", "Full Name")
    Name,        ///< "Name" and the like
    FirstName,
    MiddleName,
    LastName,
    PhoneLabel, ///< Google's "Phone N - Type" or "- Label": what the number of column N is
    PhoneValue, ///< Google's "Phone N - Value"
};

struct ColumnMeaning
{
    ColumnKind Kind = ColumnKind::Unknown;
    FaxRank Rank = NoFax; ///< of a Fax column
    int PhoneIndex = -1;  ///< N of a Google phone column
};

/// The meaning of one heading: Google's phone columns by their pattern, every other heading by
/// the keywords it holds, folded for case, accents and width (in this order: fax, telephone,
/// other known headings, categories, company, the kinds of name).
[[nodiscard]] ColumnMeaning MeaningOfHeading(const QString& heading);

/// The fax rank of a label such as Google's "Work Fax" or "* Home Fax"; NoFax for one that names
/// no fax ("Mobile").
[[nodiscard]] FaxRank FaxRankOfLabel(const QString& label);

} // namespace exchange
