// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Messages.h"

#include "app/ResourceBundle.h"

#include <utility>

namespace {
// The handler is empty until SetMessageHandler installs one; until then every message answers 2.
MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}

// Messages are shown on the user-interface thread only, one inside another at the most.
QStringList& Arguments()
{
    static QStringList args;
    return args;
}

bool& Silenced()
{
    static bool silenced = false;
    return silenced;
}
} // namespace

int ShowMessageById(int textId, int captionId, bool twoButtons)
{
    // Silenced or handler-less calls answer 2, the same as any non-first-button ending, so callers
    // take their cancel path.
    if (Silenced() || !Handler())
        return 2;
    return Handler()(textId, captionId, twoButtons);
}

int ShowMessageById(int textId, int captionId, bool twoButtons, const QStringList& args)
{
    // The outer message's arguments are saved and restored around the call, so a message shown
    // inside another gets its own arguments.
    const QStringList outer = std::exchange(Arguments(), args);
    const int result = ShowMessageById(textId, captionId, twoButtons);
    Arguments() = outer;
    return result;
}

QStringList MessageArguments()
{
    return Arguments();
}

QString MessageText(int textId)
{
    QString text = resources::String(textId);
    // Each QString::arg fills the lowest-numbered remaining place-holder. "%1 of %2" with
    // {"3","5"} becomes "3 of 5".
    for (const QString& arg : std::as_const(Arguments()))
        text = text.arg(arg);
    return text;
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    // Returns the previous handler so a test can restore it.
    return std::exchange(Handler(), std::move(handler));
}

void SetMessagesSilenced(bool silenced)
{
    Silenced() = silenced;
}
