// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/DalvenaDlg.h"
#include "app/Help.h"
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Log.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/CharFilter.h"
#include "controls/VxEdit.h"
#include "cover/CoverSetDlg.h"
#include "cover/CoverSettings.h"
#include "cover/SettingsFile.h"
#include "dialogs/MsgTipDlg.h"
#include "job/JobInfoFile.h"
#include "mainwindow/SpeedDialSort.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>

namespace {
CDalvenaDlg* g_mainDialog = nullptr;
constexpr int kTopmostTimer = 6; // puts the window on top again for its first seconds

} // namespace

CDalvenaDlg* MainDialog()
{
    return g_mainDialog;
}

CDalvenaDlg::CDalvenaDlg(QWidget* parent)
    : ui::TemplateDialog(IDD_DALVENA, "CDalvenaDlg", parent), m_store(TheStore())
{
    SetControlFactory(IDC_MANUAL_NAME, [](QWidget* p) { return new CVxEdit(p); });
    SetControlFactory(IDC_MANUAL_NUMBER, [](QWidget* p) { return new CVxEdit(p); });
    SetControlFactory(IDC_SEARCH_TEXT, [](QWidget* p) { return new CVxEdit(p); });
    for (int id : {IDC_REMOVE_RECIPIENTS, IDC_ADD_RECIPIENTS, IDC_READ_PHONEBOOK, IDC_WRITE_PHONEBOOK})
        SetControlFactory(id, [](QWidget* p) {
            auto* b = new CVxButton(p);
            b->setAutoDefault(false);
            return b;
        });
}

CDalvenaDlg::~CDalvenaDlg()
{
    if (g_mainDialog == this)
        g_mainDialog = nullptr;
    m_store.SetGroupFilterSink(nullptr);
}

bool CDalvenaDlg::OnInitDialog()
{
    // The ten bound controls.
    SpeedDialList = ItemAs<ui::ListView>(IDC_SPEEDDIAL_LIST);
    RecipientList = ItemAs<ui::ListView>(IDC_RECIPIENT_LIST);
    GroupFilter = ItemAs<QComboBox>(IDC_GROUP_FILTER);
    ManualName = ItemAs<CVxEdit>(IDC_MANUAL_NAME);
    ManualNumber = ItemAs<CVxEdit>(IDC_MANUAL_NUMBER);
    SearchEdit = ItemAs<CVxEdit>(IDC_SEARCH_TEXT);
    RemoveRecipientsButton = ItemAs<CVxButton>(IDC_REMOVE_RECIPIENTS);
    AddRecipientsButton = ItemAs<CVxButton>(IDC_ADD_RECIPIENTS);
    ReadPhonebookButton = ItemAs<CVxButton>(IDC_READ_PHONEBOOK);
    WritePhonebookButton = ItemAs<CVxButton>(IDC_WRITE_PHONEBOOK);
    if (!SpeedDialList || !RecipientList || !GroupFilter || !ManualName || !ManualNumber || !SearchEdit)
        return false;

    SetUpWorkingFolder();
    HelpFilePath() = ResolveHelpFile();
    LoadSettingsFile();
    // The icon is a PNG: read by the built-in reader alone, without loading every image-format
    // plugin to ask whether it knows the data.
    QBuffer iconData;
    iconData.setData(resources::IconPng());
    QImageReader iconReader(&iconData, "png");
    iconReader.setAutoDetectImageFormat(false);
    setWindowIcon(QIcon(QPixmap::fromImage(iconReader.read())));
    SetUpLists();
    m_store.SetGroupFilterSink(this);
    FillAllEntries();
    CheckItem(IDC_VIEW_ALL, true);
    EnableItem(IDC_GROUP_FILTER, false);
    GroupFilterMode = 0;
    g_mainDialog = this;
    StartDeviceLink();
    for (EnableRule rule :
         {EnableRule::AddManual, EnableRule::SaveManual, EnableRule::DeleteRecipient, EnableRule::Send})
        UpdateControlState(rule);
    ApplyEnableRules();
    SetUpCustomControls();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ToggleExpanded();
    PlaceTopmost();
    ManualNumber->setFocus();
    SetTimer(kTopmostTimer, 1000);
    return true;
}

void CDalvenaDlg::SetUpWorkingFolder()
{
    const QString appData = platform::UserAppDataFolder();
    if (appData.isEmpty()) {
        QMessageBox::warning(this, QString(), QStringLiteral("SHGetFolderPathA ERROR"));
        return;
    }
    const QString orvane = appData + QStringLiteral("/ORVANE");
    platform::CreateFolder(orvane);
    platform::CreateFolder(orvane + QStringLiteral("/Fax/"));
    Job().JobFolder = orvane + QStringLiteral("/Fax/");
}

void CDalvenaDlg::SetUpLists()
{
    const int style = ui::ListView::GridLines | ui::ListView::FullRowSelect;
    SpeedDialList->SetExtendedStyle(style);
    SpeedDialList->InsertColumn(0, resources::String(IDS_COLUMN_SPEED_DIAL), 80);
    SpeedDialList->InsertColumn(1, resources::String(IDS_COLUMN_NAME), 100);
    SpeedDialList->InsertColumn(2, resources::String(IDS_COLUMN_FAX_NUMBER), 100);
    SpeedDialList->InsertColumn(3, resources::String(IDS_COLUMN_GROUP), 500);
    RecipientList->SetExtendedStyle(style);
    RecipientList->InsertColumn(0, resources::String(IDS_COLUMN_NAME), 100);
    RecipientList->InsertColumn(1, resources::String(IDS_COLUMN_FAX_NUMBER), 180);

    connect(SpeedDialList, &ui::ListView::ItemChanged, this, [this] {
        UpdateControlState(EnableRule::DeleteEntry);
        UpdateControlState(EnableRule::ModifyEntry);
    });
    connect(RecipientList, &ui::ListView::ItemChanged, this,
            [this] { UpdateControlState(EnableRule::DeleteRecipient); });
    // Sorting belongs to the speed-dial list's own header.
    connect(SpeedDialList, &ui::ListView::HeaderItemClicked, this,
            [this](int column, Qt::MouseButton) { OnSortColumn(column); });
    connect(SpeedDialList, &ui::ListView::DoubleClicked, this, [this](int) { OnModifyEntry(); });
    connect(SpeedDialList, &ui::ListView::RightClicked, this,
            [this](QPoint pos) { OnSpeedDialContextMenu(pos); });
    connect(GroupFilter, &QComboBox::activated, this, [this](int) { OnGroupFilterChanged(); });
    connect(ManualName, &QLineEdit::textChanged, this, [this] {
        UpdateControlState(EnableRule::AddManual);
        UpdateControlState(EnableRule::SaveManual);
    });
    connect(ManualNumber, &QLineEdit::textChanged, this, [this] {
        UpdateControlState(EnableRule::AddManual);
        UpdateControlState(EnableRule::SaveManual);
        UpdateControlState(EnableRule::Send);
    });
    // The check box and the radio buttons follow their state, however it changes: a click, the
    // keyboard, or an assistive technology's toggle action.
    if (auto* b = ItemAs<QAbstractButton>(IDC_COVER_PAGE))
        connect(b, &QAbstractButton::toggled, this, [this] { OnCommand(IDC_COVER_PAGE); });
    for (int id : {IDC_VIEW_ALL, IDC_VIEW_BY_GROUP})
        if (auto* b = ItemAs<QAbstractButton>(id))
            connect(b, &QAbstractButton::toggled, this, [this, id](bool on) {
                if (on)
                    OnCommand(id);
            });
}

void CDalvenaDlg::SetUpCustomControls()
{
    ManualName->SetTipText(resources::String(IDS_TIP_NAME_CHARS));
    ManualName->SetLimit(32);
    ManualName->CharFilter = NameChars;
    ManualNumber->SetTipText(resources::String(IDS_TIP_FAX_CHARS));
    ManualNumber->SetLimit(32);
    ManualNumber->CharFilter = FaxNumberChars;
    SearchEdit->SetTipText(resources::String(IDS_TIP_SEARCH));
    SearchEdit->CharFilter = SearchChars;
    const int tips[] = {IDS_TIP_REMOVE_RECIPIENTS, IDS_ADD_RECIPIENTS, IDS_TIP_READ_PHONEBOOK,
                        IDS_TIP_WRITE_PHONEBOOK};
    CVxButton* buttons[] = {RemoveRecipientsButton, AddRecipientsButton, ReadPhonebookButton,
                            WritePhonebookButton};
    for (int i = 0; i < 4; ++i)
        if (buttons[i])
            buttons[i]->SetTipText(resources::String(tips[i]));
}

void CDalvenaDlg::PlaceTopmost()
{
    if (!(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    raise();
    activateWindow();
}

void CDalvenaDlg::OnTimer(int id)
{
    if (id != kTopmostTimer)
        return;
    ++TopmostTicks;
    if (TopmostTicks > 5)
        KillTimer(kTopmostTimer);
    PlaceTopmost();
}

void CDalvenaDlg::OnDestroy()
{
    StopDeviceLink();
    SaveSettingsFile();
}

void CDalvenaDlg::OnHelp(int controlId)
{
    ShowContextHelp(this, HelpContextForControl(controlId, kHelpMainWindow));
}

void CDalvenaDlg::OnCommand(int id)
{
    switch (id) {
    case IDC_SEND:
        OnSend();
        break;
    case IDC_EXIT:
        OnExit();
        break;
    case IDC_ADD_MANUAL:
        OnAddManual();
        break;
    case IDC_ADD_RECIPIENTS:
        OnAddRecipients();
        break;
    case IDC_DELETE_RECIPIENT:
        RemoveSelectedRecipients();
        break;
    case IDC_REMOVE_RECIPIENTS:
        OnRemoveRecipientsButton();
        break;
    case IDC_EXPAND:
        ToggleExpanded();
        break;
    case IDC_COVER_PAGE:
        OnCoverPage();
        break;
    case IDC_COVER_SETTINGS: {
        CCoverSetDlg cover(this);
        cover.DoModal();
        break;
    }
    case IDC_VIEW_BY_GROUP:
        OnViewByGroup();
        break;
    case IDC_VIEW_ALL:
        OnViewAll();
        break;
    case IDC_SEARCH:
        OnSearch();
        break;
    case IDC_OPEN_HELP:
        OpenDocument(HelpFilePath());
        break;
    case IDC_READ_PHONEBOOK:
        OnReadPhonebook();
        break;
    case IDC_WRITE_PHONEBOOK:
        OnWritePhonebook();
        break;
    case IDC_USB_READ:
        OnUsbRead();
        break;
    case IDC_ADD_ENTRY:
        OnAddEntry();
        break;
    case IDC_DELETE_ENTRY:
        OnDeleteEntry();
        break;
    case IDC_MODIFY_ENTRY:
        OnModifyEntry();
        break;
    case IDC_SAVE_MANUAL:
        OnSaveManual();
        break;
    case IDC_GROUP_SETTINGS:
        OnGroupSettings();
        break;
    case ID_ADD_TO_GROUP:
        OnAddToGroup();
        break;
    case IDC_IMPORT:
        OnImport();
        break;
    case IDC_EXPORT:
    case ID_EXPORT_COMMAND:
        OnExport();
        break;
    case ui::IDOK:
        OnOK();
        break;
    case ui::IDCANCEL:
        OnCancel();
        break;
    default:
        break;
    }
}

// ---- Leaving: send and cancel ----------------------------------------------------------------

void CDalvenaDlg::OnSend()
{
    WriteLog(QStringLiteral("发送传真"), kLogOpen);
    SubmitJob();
    WriteLog(QStringLiteral("发送传真"), kLogClose);
}

void CDalvenaDlg::SubmitJob()
{
    const long jobNumber = JobNumber(Job());
    const QString coverName = CoverFileName(jobNumber);
    if (CoverEnabled && !RenderCoverForJob(this, coverName))
        return; // no job information file may name a cover page that is missing
    QList<QByteArray> numbers;
    const int n = RecipientList->GetItemCount() & 0xFF;
    for (int i = 0; i < n; ++i)
        numbers << platform::ToCodePageFitting(RecipientList->GetItemText(i, 1), kJobNumberSlot);
    if (numbers.isEmpty() && !ManualNumber->text().isEmpty())
        numbers << platform::ToCodePageFitting(ManualNumber->text(), kJobNumberSlot);
    const QString path = JobFilePath(Job().JobFolder, JobInfoFileName(jobNumber));
    if (!SaveFileLogged(path, BuildJobInfo(numbers, CoverEnabled != 0, platform::ToCodePage(coverName))))
        return; // the window stays open; pressing send again retries
    const QString count = QString::number(numbers.size());
    WriteLog((CoverEnabled ? QStringLiteral("有封面；传真号码个数 = ")
                           : QStringLiteral("无封面；传真号码个数 = ")) +
                 count,
             kLogPlain);
    WriteLog(QStringLiteral("OnOK：0"), kLogPlain);
    EndDialog(ui::IDOK);
}

void CDalvenaDlg::OnCancel()
{
    WriteLog(QStringLiteral("OnCancel：2"), kLogPlain);
    WriteNullFileToUI();
    EndDialog(ui::IDCANCEL);
}

void CDalvenaDlg::CancelWithoutQuestions()
{
    SetMessagesSilenced(true);
    // Innermost first: each ends as its own Cancel does, and its loop returns once this one does.
    for (int i = 0; i < 64; ++i) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            continue;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    OnCancel();
}

void CDalvenaDlg::OnExit()
{
    if (ShowMessageById(IDS_CANCEL_JOB, IDS_EXIT, true) == ui::IDOK)
        close(); // the close message: the cancel path
}

// ---- Recipients -------------------------------------------------------------------------------

bool CDalvenaDlg::AddRecipient(const QString& name, const QString& number, bool& duplicateWarning,
                               bool& fullWarning)
{
    const int n = RecipientList->GetItemCount();
    for (int i = 0; i < n; ++i) {
        if (RecipientList->GetItemText(i, 0) == name && RecipientList->GetItemText(i, 1) == number) {
            if (duplicateWarning) {
                ShowMessageById(IDS_RECIPIENT_IN_LIST, IDS_ADD_RECIPIENTS, false);
                duplicateWarning = false;
            }
            return false;
        }
    }
    if (n >= 99) {
        if (fullWarning) {
            ShowMessageById(IDS_RECIPIENTS_FULL, IDS_ADD_RECIPIENTS, false);
            fullWarning = false;
        }
        return false;
    }
    const int row = RecipientList->InsertItem(n, name);
    RecipientList->SetItemText(row, 1, number);
    RecipientList->EnsureVisible(row);
    UpdateControlState(EnableRule::Send);
    return true;
}

void CDalvenaDlg::OnAddRecipients()
{
    const QList<int> rows = SpeedDialList->SelectedRows();
    if (rows.isEmpty()) {
        ShowMessageById(IDS_SELECT_ENTRIES_TO_ADD, IDS_ADD_RECIPIENTS, false);
        return;
    }
    bool duplicate = true;
    bool full = true;
    for (int row : rows)
        AddRecipient(SpeedDialList->GetItemText(row, 1), SpeedDialList->GetItemText(row, 2), duplicate, full);
}

void CDalvenaDlg::OnAddManual()
{
    bool duplicate = true;
    bool full = true;
    AddRecipient(ManualName->text().trimmed(), ManualNumber->text().trimmed(), duplicate, full);
}

void CDalvenaDlg::RemoveSelectedRecipients()
{
    if (RecipientList->GetSelectedCount() > 0) {
        if (ShowMessageById(IDS_DELETE_SELECTED_ITEMS, IDS_REMOVE_RECIPIENTS, true) == ui::IDCANCEL)
            return;
        for (int row = RecipientList->FirstSelected(); row >= 0; row = RecipientList->FirstSelected())
            RecipientList->DeleteItem(row);
    }
    UpdateControlState(EnableRule::Send);
}

void CDalvenaDlg::OnRemoveRecipientsButton()
{
    if (RecipientList->GetSelectedCount() == 0) {
        ShowMessageById(IDS_SELECT_RECIPIENTS_TO_REMOVE, IDS_REMOVE_RECIPIENTS, false);
        return;
    }
    RemoveSelectedRecipients();
}

void CDalvenaDlg::OnCoverPage()
{
    const bool checked = IsChecked(IDC_COVER_PAGE);
    EnableItem(IDC_COVER_SETTINGS, checked);
    CoverEnabled = checked ? 1 : 0;
}

void CDalvenaDlg::UpdateControlState(EnableRule rule)
{
    const bool loaded = PhoneBookLoaded != 0;
    const bool roomForEntries = static_cast<int>(m_store.SpeedDials.size()) < kMaxSpeedDials;
    switch (rule) {
    case EnableRule::AddManual:
        EnableItem(IDC_ADD_MANUAL, !ManualNumber->text().isEmpty());
        break;
    case EnableRule::SaveManual: {
        QString name = ManualName->text();
        int i = 0;
        while (i < name.size() && name[i].isSpace())
            ++i;
        EnableItem(IDC_SAVE_MANUAL, i < name.size() && !ManualNumber->text().isEmpty());
        break;
    }
    case EnableRule::DeleteRecipient:
        EnableItem(IDC_DELETE_RECIPIENT, RecipientList->GetSelectedCount() > 0);
        break;
    case EnableRule::Send:
        EnableItem(IDC_SEND, RecipientList->GetItemCount() > 0 || !ManualNumber->text().isEmpty());
        break;
    case EnableRule::AddEntry:
        EnableItem(IDC_ADD_ENTRY, loaded && roomForEntries);
        break;
    case EnableRule::DeleteEntry:
        EnableItem(IDC_DELETE_ENTRY, loaded && SpeedDialList->GetSelectedCount() > 0);
        break;
    case EnableRule::ModifyEntry:
        EnableItem(IDC_MODIFY_ENTRY, loaded && SpeedDialList->GetSelectedCount() > 0);
        break;
    case EnableRule::GroupSettings:
        EnableItem(IDC_GROUP_SETTINGS, loaded);
        break;
    case EnableRule::WritePhonebook:
        EnableItem(IDC_WRITE_PHONEBOOK, loaded && PhoneBookModified != 0);
        break;
    case EnableRule::Import:
        EnableItem(IDC_IMPORT, loaded && roomForEntries);
        break;
    case EnableRule::Export:
        EnableItem(IDC_EXPORT, loaded);
        break;
    }
}

void CDalvenaDlg::MarkModified()
{
    PhoneBookModified = 1;
    UpdateControlState(EnableRule::WritePhonebook);
}

void CDalvenaDlg::SetLoaded()
{
    PhoneBookModified = 0;
    PhoneBookLoaded = 1;
    ApplyEnableRules();
}

void CDalvenaDlg::ApplyEnableRules()
{
    for (EnableRule rule :
         {EnableRule::AddEntry, EnableRule::DeleteEntry, EnableRule::ModifyEntry, EnableRule::GroupSettings,
          EnableRule::WritePhonebook, EnableRule::Import, EnableRule::Export})
        UpdateControlState(rule);
}

void CDalvenaDlg::ToggleExpanded()
{
    Expanded = !Expanded;
    if (FullWidth == 0) {
        FullWidth = width();
        FullHeight = height();
        const QRect edge = ControlRect(IDC_COMPACT_EDGE);
        CompactWidth = (edge.x() + edge.width()) + 2 * edge.x();
    }
    if (Expanded) {
        SetItemText(IDC_EXPAND, resources::String(IDS_HIDE_PHONEBOOK));
        ResizeClient(FullWidth, FullHeight);
        ShowItem(IDC_ADD_RECIPIENTS, true);
        ShowItem(IDC_REMOVE_RECIPIENTS, true);
    } else {
        SetItemText(IDC_EXPAND, resources::String(IDS_SHOW_PHONEBOOK));
        ResizeClient(CompactWidth, FullHeight);
        ShowItem(IDC_ADD_RECIPIENTS, false);
        ShowItem(IDC_REMOVE_RECIPIENTS, false);
    }
}
