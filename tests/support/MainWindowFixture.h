// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window with a phonebook as if it had just been read from the device.
#include "mainwindow/DalvenaDlg.h"

namespace testsupport {

/// Creates the window (shown, not modal), expands it and shows what the store holds. The device
/// read normally does the last steps.
inline void ShowLoaded(CDalvenaDlg& dlg)
{
    if (!dlg.IsCreated())
        dlg.Create();
    if (!dlg.IsExpanded())
        dlg.ToggleExpanded();
    dlg.RefillGroupFilter();
    dlg.SetLoaded();
    dlg.RefreshSpeedDialList();
}

} // namespace testsupport
