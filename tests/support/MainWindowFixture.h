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
    if (!dlg.Expanded)
        dlg.ToggleExpanded();
    dlg.PhoneBookLoaded = 1;
    dlg.RefillGroupFilter();
    dlg.ApplyEnableRules();
    dlg.RefreshSpeedDialList();
}

} // namespace testsupport
