// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

inline constexpr int kHelpMainWindow = 400;
inline constexpr int kHelpCoverDialog = 500;
inline constexpr int kHelpEntryDialog = 6005;
inline constexpr int kHelpGroupDialogs = 6012;

/// The context number of a control in the control-to-context table (36 pairs, first match wins);
/// `fallback` when the control is not there or its number is -1.
[[nodiscard]] int HelpContextForControl(int controlId, int fallback);
/// Number of pairs in the table.
[[nodiscard]] int HelpContextTableSize();
/// The pair at a position of the table.
[[nodiscard]] std::pair<int, int> HelpContextPair(int position);

/// Opens HelpFilePath at a context number (anchor "#context-n") in the desktop's browser; does
/// nothing when none can be started.
void ShowContextHelp(QWidget* owner, int context);
/// Opens a file with the desktop's default program (the help file from the main window).
void OpenDocument(const QString& path);

/// Test seam: receives every URL help would open instead of the desktop.
using UrlOpener = std::function<bool(const QString& url)>;
UrlOpener SetUrlOpener(UrlOpener opener);
