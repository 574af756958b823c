// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message dialog replaced by a recorder: what code shows through ShowMessageById, in order.
#include "app/Messages.h"

#include <QList>
#include <QPair>
#include <functional>

namespace testsupport {

/// The text and caption ids of each message shown.
using Shown = QList<QPair<int, int>>;

/// Installs a message handler that appends each message to `shown` and answers with the next of
/// `answers` (the first button, 1, once none are left); `onShow` also sees each text id while its
/// message is up (its arguments are there). `shown` and `answers` must outlive the handler.
inline void RecordMessages(Shown& shown, QList<int>* answers = nullptr,
                           std::function<void(int textId)> onShow = {})
{
    SetMessageHandler([&shown, answers, onShow = std::move(onShow)](int text, int caption, bool) {
        shown << qMakePair(text, caption);
        if (onShow)
            onShow(text);
        return answers && !answers->isEmpty() ? answers->takeFirst() : 1;
    });
}

/// Installs a message handler that appends the text id, the caption id and the two-button flag
/// (0 or 1) of each message to `shown` and answers with the first button.
inline void RecordMessagesWithButtons(QList<int>& shown)
{
    SetMessageHandler([&shown](int text, int caption, bool two) {
        shown << text << caption << int(two);
        return 1;
    });
}

} // namespace testsupport
