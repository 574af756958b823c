// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

/// Shows message textId under captionId with one button (or two) and returns 1 for the first
/// button and 2 for any other ending. The GUI installs the real dialog; tests install a recorder.
int ShowMessageById(int textId, int captionId, bool twoButtons);

/// The same for a text with the place-holders %1, %2, ...: while it is shown, MessageArguments()
/// gives `args` and MessageText(textId) the text with them filled in.
int ShowMessageById(int textId, int captionId, bool twoButtons, const QStringList& args);

/// The arguments of the message being shown; empty for a message without any.
[[nodiscard]] QStringList MessageArguments();

/// The text of string textId with the place-holders of the message being shown filled in.
[[nodiscard]] QString MessageText(int textId);

using MessageHandler = std::function<int(int textId, int captionId, bool twoButtons)>;

/// Replaces the handler behind ShowMessageById; returns the previous one.
MessageHandler SetMessageHandler(MessageHandler handler);

/// While set, ShowMessageById shows nothing and answers 2 (the program is ending on a signal and
/// asks no questions).
void SetMessagesSilenced(bool silenced);
