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
#include "dialogs/AnchorLayout.h"
#include "dialogs/MsgTipDlg.h"
#include "job/JobInfoFile.h"
#include "mainwindow/SpeedDialSort.h"
#include "phonebook/PhoneBookData.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

namespace {
CDalvenaDlg* g_mainDialog = nullptr;
constexpr int kTopmostTimer = 6; // puts the window on top again for its first seconds

} // namespace

CDalvenaDlg* MainDialog()
{
    return g_mainDialog;
}

int CDalvenaDlg::TopmostIntervalMs = 1000;

CDalvenaDlg::CDalvenaDlg(PhoneBookStore& store, DeviceAddress address, platform::UsbSystem* usb,
                         QWidget* parent)
    : ui::TemplateDialog(IDD_DALVENA, "CDalvenaDlg", parent), m_store(store), m_address(std::move(address)),
      m_usb(usb)
{
    // An application window of its own: the desktop may maximise and minimise it.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    SetResizable(true);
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
    LoadSettingsFile(Job().JobFolder);
    // The icon is a PNG: read by the built-in reader alone, without loading every image-format
    // plugin to ask whether it knows the data.
    QBuffer iconData;
    iconData.setData(resources::IconPng());
    QImageReader iconReader(&iconData, "png");
    iconReader.setAutoDetectImageFormat(false);
    setWindowIcon(QIcon(QPixmap::fromImage(iconReader.read())));
    SetUpLists();
    connect(&m_store, &PhoneBookStore::Changed, this, &CDalvenaDlg::OnStoreChanged);
    connect(&m_store, &PhoneBookStore::GroupsChanged, this, &CDalvenaDlg::OnGroupsChanged);
    connect(&m_store, &PhoneBookStore::Replaced, this, &CDalvenaDlg::OnGroupsChanged);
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
    // The template's size where the screen has room, centred; the compact form keeps the height.
    FitToScreen(DesignedSize());
    ToggleExpanded();
    PlaceTopmost();
    ManualNumber->setFocus();
    SetTimer(kTopmostTimer, TopmostIntervalMs);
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
    // Sized to what they show within the room they have, not to the widths above.
    SpeedDialList->SetFitColumns(true);
    RecipientList->SetFitColumns(true);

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
    // The keyboard's ways to the same menu: the Menu key and Shift+F10 (eventFilter).
    SpeedDialList->installEventFilter(this);
    RecipientList->installEventFilter(this); // the Delete key
    // Enter in the search field searches, as the button does.
    connect(SearchEdit, &QLineEdit::returnPressed, this, [this] { OnCommand(IDC_SEARCH); });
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

bool CDalvenaDlg::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == SpeedDialList || watched == RecipientList) && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
            // The Delete key is the list's delete button, its question included, where that
            // button may be pressed.
            const int button = watched == SpeedDialList ? IDC_DELETE_ENTRY : IDC_DELETE_RECIPIENT;
            if (IsItemEnabled(button))
                OnCommand(button);
            return true;
        }
    }
    if (watched == SpeedDialList && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
            (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
            // At the row the menu acts on, where a right click on it would open the menu: the
            // current row if it is selected, else the first selected one.
            int target = SpeedDialList->CurrentRow();
            if (!SpeedDialList->IsSelected(target))
                target = SpeedDialList->FirstSelected();
            const QRect row = SpeedDialList->visualRect(SpeedDialList->model()->index(target, 0));
            const QPoint at = row.isValid() ? row.center() : QPoint(0, 0);
            OnSpeedDialContextMenu(SpeedDialList->viewport()->mapToGlobal(at));
            return true;
        }
    }
    return ui::TemplateDialog::eventFilter(watched, e);
}

void CDalvenaDlg::SetUpCustomControls()
{
    ManualName->SetTipText(resources::String(IDS_TIP_NAME_CHARS));
    ManualName->SetLimit(kTextChars);
    ManualName->SetCharFilter(NameChars);
    ManualNumber->SetTipText(resources::String(IDS_TIP_FAX_CHARS));
    ManualNumber->SetLimit(kTextChars);
    ManualNumber->SetCharFilter(FaxNumberChars);
    SearchEdit->SetTipText(resources::String(IDS_TIP_SEARCH));
    SearchEdit->SetCharFilter(SearchChars);
    const int tips[] = {IDS_TIP_REMOVE_RECIPIENTS, IDS_ADD_RECIPIENTS, IDS_TIP_READ_PHONEBOOK,
                        IDS_TIP_WRITE_PHONEBOOK};
    CVxButton* buttons[] = {RemoveRecipientsButton, AddRecipientsButton, ReadPhonebookButton,
                            WritePhonebookButton};
    for (int i = 0; i < 4; ++i)
        if (buttons[i])
            buttons[i]->SetTipText(resources::String(tips[i]));
    // "<<" and ">>" say nothing to a screen reader: they are named by what they do.
    if (AddRecipientsButton)
        AddRecipientsButton->setAccessibleName(resources::String(IDS_ADD_RECIPIENTS));
    if (RemoveRecipientsButton)
        RemoveRecipientsButton->setAccessibleName(resources::String(IDS_TIP_REMOVE_RECIPIENTS));
}

void CDalvenaDlg::PlaceTopmost()
{
    if (!(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    raise();
    // A dialog the user opened meanwhile stays in front of the window, with the keyboard.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* front = modal && modal != this ? modal : this;
    if (front != this)
        front->raise();
    front->activateWindow();
}

void CDalvenaDlg::ReleaseTopmost()
{
    // setWindowFlags would hide the shown window; the window itself can drop the hint in place.
    overrideWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (QWindow* w = windowHandle())
        w->setFlag(Qt::WindowStaysOnTopHint, false);
}

void CDalvenaDlg::OnTimer(int id)
{
    if (id != kTopmostTimer)
        return;
    ++TopmostTicks;
    if (TopmostTicks > 5) {
        // Six seconds to come to the front over the program that started the job; then an
        // ordinary window, which the help and the user's other programs can cover.
        KillTimer(kTopmostTimer);
        ReleaseTopmost();
        return;
    }
    PlaceTopmost();
}

void CDalvenaDlg::OnDestroy()
{
    StopDeviceLink();
    if (!SaveSettingsFile(Job().JobFolder))
        ShowMessageById(IDS_SETTINGS_NOT_WRITTEN, IDS_FAX, false);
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
    if (!TakeTypedNumber())
        return;
    WriteLog(QStringLiteral("发送传真"), kLogOpen);
    SubmitJob();
    WriteLog(QStringLiteral("发送传真"), kLogClose);
}

bool CDalvenaDlg::TakeTypedNumber()
{
    // Only the list is sent once it has rows: a number typed beside it would be lost unseen.
    const QString number = ManualNumber->text().trimmed();
    const int rows = RecipientList->GetItemCount();
    if (rows == 0 || number.isEmpty())
        return true;
    for (int i = 0; i < rows; ++i)
        if (RecipientList->GetItemText(i, 1) == number)
            return true;
    if (ShowMessageById(IDS_ADD_TYPED_NUMBER, IDS_FAX, true, {number}) != ui::IDOK)
        return false; // back to the window: add the number or clear the field, then send
    bool duplicate = true;
    bool full = true;
    return AddRecipient(ManualName->text().trimmed(), number, duplicate, full);
}

void CDalvenaDlg::SubmitJob()
{
    const long jobNumber = JobNumber(Job());
    const QString coverName = CoverFileName(jobNumber);
    QString reason;
    if (CoverEnabled && !RenderCoverForJob(this, coverName, &reason)) {
        // No job information file may name a cover page that is missing.
        ShowMessageById(IDS_ANSWER_NOT_WRITTEN, IDS_FAX, false,
                        {QDir::toNativeSeparators(JobFilePath(Job().JobFolder, coverName)), reason});
        return;
    }
    QList<QByteArray> numbers;
    const int n = RecipientList->GetItemCount() & 0xFF;
    for (int i = 0; i < n; ++i)
        numbers << platform::ToCodePageFitting(RecipientList->GetItemText(i, 1), kJobNumberSlot);
    if (numbers.isEmpty() && !ManualNumber->text().isEmpty())
        numbers << platform::ToCodePageFitting(ManualNumber->text(), kJobNumberSlot);
    const QString path = JobFilePath(Job().JobFolder, JobInfoFileName(jobNumber));
    if (!SaveFileLogged(path, BuildJobInfo(numbers, CoverEnabled != 0, platform::ToCodePage(coverName)),
                        &reason)) {
        // The window stays open; pressing send again retries.
        ShowMessageById(IDS_ANSWER_NOT_WRITTEN, IDS_FAX, false, {QDir::toNativeSeparators(path), reason});
        return;
    }
    const QString count = QString::number(numbers.size());
    WriteLog((CoverEnabled ? QStringLiteral("有封面；传真号码个数 = ")
                           : QStringLiteral("无封面；传真号码个数 = ")) +
                 count,
             kLogPlain);
    WriteLog(QStringLiteral("OnOK：0"), kLogPlain);
    EndDialog(ui::IDOK);
}

bool CDalvenaDlg::MayDropEdits()
{
    // Edits the device does not hold would go unseen with the window: one question, worded for
    // what became of the last write.
    if (!IsPhoneBookModified())
        return true;
    const int text = IsWriteUnconfirmed() ? IDS_EDITS_NOT_CONFIRMED : IDS_EDITS_NOT_WRITTEN;
    return ShowMessageById(text, IDS_EXIT, true) == ui::IDOK;
}

void CDalvenaDlg::OnCancel()
{
    if (MayDropEdits())
        EndAsCancel();
}

void CDalvenaDlg::EndAsCancel()
{
    WriteLog(QStringLiteral("OnCancel：2"), kLogPlain);
    WriteNullFileToUI(Job().JobFolder, JobNumber(Job()));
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
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
            // A box that refuses Cancel while its work runs (a device job's progress) goes too:
            // left open, it would hold the program until the job's end was shown and answered.
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
    }
    EndAsCancel();
}

void CDalvenaDlg::OnExit()
{
    // With unwritten edits their question is the only one: its answer also decides the job.
    if (IsPhoneBookModified()) {
        if (MayDropEdits())
            EndAsCancel();
        return;
    }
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
        if (const SpeedDialEntry* e = m_store.FindEntry(EntryNumberAt(row)))
            AddRecipient(PhoneBookStore::Text(e->Name), PhoneBookStore::Text(e->FaxNumber), duplicate, full);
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
    const bool roomForEntries = !m_store.IsFull();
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
        // While a job runs, its end decides.
        EnableItem(IDC_WRITE_PHONEBOOK, loaded && m_store.IsModified() && !DeviceJobWaiting());
        break;
    case EnableRule::Import:
        EnableItem(IDC_IMPORT, loaded && roomForEntries);
        break;
    case EnableRule::Export:
        EnableItem(IDC_EXPORT, loaded);
        break;
    }
}

void CDalvenaDlg::SetLoaded()
{
    PhoneBookLoaded = 1;
    m_store.SetDeviceRevision(m_store.Revision());
    if (m_sync)
        m_sync->SetDeviceCopy(m_store.Data());
    ApplyEnableRules();
}

void CDalvenaDlg::ApplyEnableRules()
{
    for (EnableRule rule :
         {EnableRule::AddEntry, EnableRule::DeleteEntry, EnableRule::ModifyEntry, EnableRule::GroupSettings,
          EnableRule::WritePhonebook, EnableRule::Import, EnableRule::Export})
        UpdateControlState(rule);
}

QList<int> CDalvenaDlg::PhonebookHalf() const
{
    const QRect edge = DesignedRect(IDC_COMPACT_EDGE);
    QList<int> ids;
    for (int id : ControlIds())
        if (DesignedRect(id).left() > edge.right())
            ids << id;
    return ids;
}

void CDalvenaDlg::ApplyExpandedLayout()
{
    // Expanded, the phonebook half takes what the window gains in width and the recipients keep
    // theirs; compact, the recipients take it and the phonebook half is hidden, so that neither
    // the keyboard nor a screen reader reaches controls that are not in view.
    const QList<int> half = PhonebookHalf();
    if (m_compactAnchors.isEmpty())
        for (int id : ControlIds())
            if (!half.contains(id))
                m_compactAnchors.insert(id, Anchors(id));
    for (auto it = m_compactAnchors.cbegin(); it != m_compactAnchors.cend(); ++it)
        SetAnchors(it.key(), Expanded ? it.value() & ~anchors::Right : it.value());
    for (int id : half)
        ShowItem(id, Expanded != 0);
    const QSize full = DesignedSize();
    if (Expanded)
        SetLayoutReference(full);
    else
        SetLayoutReference(QSize(CompactTemplateWidth(), full.height()), half);
}

bool CDalvenaDlg::FillsScreen() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void CDalvenaDlg::ToggleExpanded()
{
    // The window keeps the size the user gave each form, and its height across both. A maximised
    // window keeps the screen: its size is no form's own, and resizing it would leave it neither
    // maximised nor of a size the user chose; the form's size returns when it is restored.
    if (FullWidth == 0) {
        FullWidth = width();
        FullHeight = height();
        CompactWidth = CompactTemplateWidth();
    } else if (!(FillsScreen() && m_formSizeOnRestore)) {
        // Maximised, the size to come back to is the one the window had before (the form in view
        // had it unless the form changed since).
        const QSize normal = FillsScreen() ? normalGeometry().size() : size();
        if (!normal.isEmpty()) {
            (Expanded ? FullWidth : CompactWidth) = normal.width();
            FullHeight = normal.height();
        }
    }
    Expanded = !Expanded;
    ApplyExpandedLayout();
    SetItemText(IDC_EXPAND, resources::String(Expanded ? IDS_HIDE_PHONEBOOK : IDS_SHOW_PHONEBOOK));
    if (FillsScreen())
        m_formSizeOnRestore = true;
    else
        ResizeClient(Expanded ? FullWidth : CompactWidth, FullHeight);
}

void CDalvenaDlg::changeEvent(QEvent* e)
{
    ui::TemplateDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || FillsScreen() || !m_formSizeOnRestore)
        return;
    // The desktop restores the size the window had before; the form changed since.
    m_formSizeOnRestore = false;
    QTimer::singleShot(0, this, [this] {
        if (!FillsScreen())
            ResizeClient(Expanded ? FullWidth : CompactWidth, FullHeight);
    });
}

int CDalvenaDlg::CompactTemplateWidth() const
{
    const QRect edge = DesignedRect(IDC_COMPACT_EDGE);
    return (edge.x() + edge.width()) + 2 * edge.x();
}
