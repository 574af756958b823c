/*
 * Names the control and command ids of the main window. CDalvenaDlg uses them to find its controls
 * (ItemAs), to enable, check or show them, and to route commands in OnCommand, so each must match
 * the id the dialog template gives its control.
 */
#pragma once

// Controls of the main window (template 102).
inline constexpr int IDC_ADD_ENTRY = 1000;
inline constexpr int IDC_DELETE_ENTRY = 1001;
inline constexpr int IDC_MODIFY_ENTRY = 1002;
inline constexpr int IDC_SPEEDDIAL_LIST = 1004;
inline constexpr int IDC_READ_PHONEBOOK = 1007;
inline constexpr int IDC_WRITE_PHONEBOOK = 1009;
inline constexpr int IDC_RECIPIENT_LIST = 1016;
inline constexpr int IDC_DELETE_RECIPIENT = 1018;
inline constexpr int IDC_ADD_RECIPIENTS = 1020;
inline constexpr int IDC_VIEW_BY_GROUP = 1021;
inline constexpr int IDC_VIEW_ALL = 1022;
inline constexpr int IDC_GROUP_FILTER = 1023;
inline constexpr int IDC_GROUP_SETTINGS = 1025;
inline constexpr int IDC_EXPAND = 1027;
inline constexpr int IDC_SEND = 1029;
// Not a command: its designed rectangle sets the compact width (x 10, width 300 gives 310 + 20 =
// 330), and every control designed right of it is hidden when compact.
inline constexpr int IDC_COMPACT_EDGE = 1031;
inline constexpr int IDC_MANUAL_NAME = 1035;
inline constexpr int IDC_MANUAL_NUMBER = 1036;
inline constexpr int IDC_ADD_MANUAL = 1038;
inline constexpr int IDC_SAVE_MANUAL = 1040;
inline constexpr int IDC_SEARCH = 1041;
inline constexpr int IDC_SEARCH_TEXT = 1042;
inline constexpr int IDC_EXIT = 1043;
inline constexpr int IDC_REMOVE_RECIPIENTS = 1044;
inline constexpr int IDC_IMPORT = 1045;
inline constexpr int IDC_EXPORT = 1046;
inline constexpr int IDC_COVER_PAGE = 1047;
inline constexpr int IDC_COVER_SETTINGS = 1048;
inline constexpr int IDC_USB_READ = 1063;
inline constexpr int IDC_OPEN_HELP = 1065;
inline constexpr int ID_ADD_TO_GROUP = 5000;
// OnCommand sends this to OnExport, as it does IDC_EXPORT.
inline constexpr int ID_EXPORT_COMMAND = 5001;
