// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Help.h"
#include "resources/Ids.h"

#include <array>
#include <utility>

namespace {

// Controls of the main window (401..) and of the cover dialog (501..) with their help sections.
constexpr std::array<std::pair<int, int>, 36> kTable = {{
    {IDC_MANUAL_NAME, 401},    {IDC_MANUAL_NUMBER, 402},
    {IDC_ADD_MANUAL, 403},     {IDC_SAVE_MANUAL, 404},
    {IDC_RECIPIENT_LIST, 405}, {IDC_DELETE_RECIPIENT, 406},
    {IDC_COVER_PAGE, 407},     {IDC_COVER_SETTINGS, 408},
    {IDC_SEND, 409},           {IDC_EXIT, 410},
    {IDC_OPEN_HELP, 411},      {IDC_EXPAND, 412},
    {IDC_ADD_RECIPIENTS, 413}, {IDC_REMOVE_RECIPIENTS, 414},
    {IDC_READ_PHONEBOOK, 415}, {IDC_WRITE_PHONEBOOK, 416},
    {IDC_VIEW_ALL, 417},       {IDC_VIEW_BY_GROUP, 418},
    {IDC_GROUP_FILTER, 419},   {IDC_SEARCH_TEXT, 420},
    {IDC_SEARCH, 421},         {IDC_SPEEDDIAL_LIST, 422},
    {IDC_ADD_ENTRY, 423},      {IDC_MODIFY_ENTRY, 424},
    {IDC_DELETE_ENTRY, 425},   {IDC_GROUP_SETTINGS, 426},
    {IDC_IMPORT, 427},         {IDC_EXPORT, 428},
    {IDC_COVER_STYLE, 501},    {IDC_COVER_LANGUAGE, 502},
    {IDC_COVER_TO, 503},       {IDC_COVER_FROM, 504},
    {IDC_COVER_SUBJECT, 505},  {IDC_COVER_DATE, 506},
    {IDC_COVER_NOTE, 507},     {IDC_COVER_REMEMBER, 508},
}};

} // namespace

// A linear scan where the first matching pair wins, so a later duplicate id is never reached. A
// context of -1 means "use the caller's fallback". For example, IDC_SEND gives 409, and an id that
// is not in the table gives the fallback.
int HelpContextForControl(int controlId, int fallback)
{
    for (const auto& [id, context] : kTable)
        if (id == controlId)
            return context == -1 ? fallback : context;
    return fallback;
}

int HelpContextTableSize()
{
    // The size is returned as an int so callers can loop with int positions and pass them to
    // HelpContextPair.
    return static_cast<int>(kTable.size());
}

std::pair<int, int> HelpContextPair(int position)
{
    // at() throws std::out_of_range for any position that is not 0..35; a negative position
    // becomes a huge size_t and throws as well.
    return kTable.at(static_cast<std::size_t>(position));
}
