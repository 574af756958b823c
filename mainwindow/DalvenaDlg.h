// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "device/DeviceLink.h"
#include "device/PhonebookSync.h"
#include "dialogs/PhonebookView.h"
#include "dialogs/TemplateDialog.h"
#include "phonebook/PhoneBookStore.h"

#include <memory>

class CVxButton;
class CVxEdit;
class QComboBox;
class QPoint;
namespace ui {
class ListView;
}
namespace platform {
class UsbSystem;
}

/// What picks out a row of the speed-dial list again after a refill: the entry's number and the
/// group text the row showed (one entry may stand once under each of its groups).
struct SpeedDialRowKey
{
    QString Number;
    QString GroupText;
};

/// The main window (IDD_DALVENA): recipients, typed numbers, the device's phonebook, the cover
/// page switch, send and exit.
class CDalvenaDlg : public ui::TemplateDialog, public GroupFilterSink, public PhonebookView
{
    Q_OBJECT
public:
    explicit CDalvenaDlg(QWidget* parent = nullptr);
    ~CDalvenaDlg() override;

    /// The phonebook was edited: it counts as modified and the write button follows (rule 17).
    void MarkModified();
    /// The device's phonebook is in the store (a read ended well): nothing is unsaved and the
    /// phonebook rules (13 to 19) apply again.
    void SetLoaded();
    [[nodiscard]] bool IsPhoneBookLoaded() const { return PhoneBookLoaded != 0; }
    [[nodiscard]] bool IsPhoneBookModified() const { return PhoneBookModified != 0; }
    [[nodiscard]] bool IsExpanded() const { return Expanded != 0; }
    [[nodiscard]] bool IsCoverEnabled() const { return CoverEnabled != 0; }
    /// The search in force (lower-cased), if any.
    [[nodiscard]] bool IsSearchActive() const { return SearchActive != 0; }
    [[nodiscard]] const QString& CurrentSearchText() const { return SearchText; }

    // The ten bound controls.
    ui::ListView* SpeedDialList = nullptr;
    ui::ListView* RecipientList = nullptr;
    QComboBox* GroupFilter = nullptr;
    CVxEdit* ManualName = nullptr;
    CVxEdit* ManualNumber = nullptr;
    CVxEdit* SearchEdit = nullptr;
    CVxButton* RemoveRecipientsButton = nullptr;
    CVxButton* AddRecipientsButton = nullptr;
    CVxButton* ReadPhonebookButton = nullptr;
    CVxButton* WritePhonebookButton = nullptr;

    PhoneBookStore& Store() const { return m_store; }

    // Recipients and enable rules.
    bool AddRecipient(const QString& name, const QString& number, bool& duplicateWarning, bool& fullWarning);
    void RemoveSelectedRecipients();
    /// The enable rules: each enables one control of the window from its state.
    enum class EnableRule {
        AddManual = 7,       // IDC_ADD_MANUAL: a number is typed
        SaveManual = 8,      // IDC_SAVE_MANUAL: a name (not only spaces) and a number are typed
        DeleteRecipient = 9, // IDC_DELETE_RECIPIENT: a recipient is selected
        Send = 10,           // IDC_SEND: recipients or a typed number
        AddEntry = 13,       // the phonebook rules: read from the device first
        DeleteEntry = 14,
        ModifyEntry = 15,
        GroupSettings = 16,
        WritePhonebook = 17,
        Import = 18,
        Export = 19,
    };
    void UpdateControlState(EnableRule rule);
    /// Re-applies the phonebook enable rules (AddEntry to Export).
    void ApplyEnableRules();
    void ToggleExpanded();
    void SubmitJob();
    /// Ends the window as Cancel does (the empty answer, the cancel result), closing the dialogs
    /// and menus open above it and asking nothing more: the program was told to end (SIGTERM).
    void CancelWithoutQuestions();

    // The speed-dial list.
    void RefreshSpeedDialList();
    /// Refills the list and selects the rows of these entries again: the row under the same
    /// group text if there is one, else the entry's first row.
    void RefreshSpeedDialList(const QList<SpeedDialRowKey>& select);
    [[nodiscard]] QList<SpeedDialRowKey> SelectedEntries() const;
    void RefillGroupFilter();
    [[nodiscard]] int FindGroupIdByName(const QString& name) const;
    void FillAllEntries();
    /// The group view for an item of the group filter: 0 (or none) all groups, 1 the ungrouped
    /// entries, any later item the group it names. The first two go by position, not by text.
    void FillGroup(int filterItem);

    // GroupFilterSink
    void AppendGroupFilterItem(const QString& name) override;
    void DeleteGroupFilterItem(const QString& name) override;

    // PhonebookView
    void EntryAdded() override;
    void GroupsChanged() override;
    void GroupRenamed(const QString& oldName, const QString& newName) override;

    /// Command handlers by control id (the window's command map).
    void OnCommand(int id) override;

    // Editing the phonebook (EditCommands.cpp).
    void OnAddEntry();
    void OnDeleteEntry();
    void OnModifyEntry();
    void OnSaveManual();
    void OnGroupSettings();
    void OnAddToGroup();
    void OnSpeedDialContextMenu(const QPoint& globalPos);

    // The device link (DeviceCommands.cpp).
    void OnReadPhonebook();
    void OnWritePhonebook();
    void OnUsbRead();
    void StartJob(JobKind kind);
    void EndOfWaiting(JobKind kind);
    void ShowResult(int stringId, int outcome);
    [[nodiscard]] DeviceLink* Link() const;
    /// True while a device job waits for its final reply (its timer runs).
    [[nodiscard]] bool DeviceJobWaiting() const { return m_sync && m_sync->Waiting(); }
    /// The wait for a job's final reply; tests shorten it.
    static int JobTimeoutMs;
    /// The USB system the link asks; null: the host's.
    static platform::UsbSystem* UsbSystemOverride;

    // vCard and CSV files (ExchangeCommands.cpp).
    void OnImport();
    void OnExport();

protected:
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnOK() override {} // the Enter key neither submits nor closes
    void OnCancel() override;
    void OnTimer(int id) override;
    void OnHelp(int controlId) override;

private:
    // State, in the order the window keeps it; changed through the operations above.
    int GroupFilterMode = 0;
    int Expanded = 1;
    int FullWidth = 0;
    int FullHeight = 0;
    int CompactWidth = 0;
    QString SearchText;
    int SearchActive = 0;
    int CoverEnabled = 0;
    int PhoneBookLoaded = 0;
    int PhoneBookModified = 0;
    int TopmostTicks = 0;

    void SetUpWorkingFolder();
    void SetUpLists();
    void SetUpCustomControls();
    void OnSend();
    void OnExit();
    void OnAddManual();
    void OnAddRecipients();
    void OnRemoveRecipientsButton();
    void OnCoverPage();
    void OnViewByGroup();
    void OnViewAll();
    void OnGroupFilterChanged();
    void OnSearch();
    void OnSortColumn(int column);
    void PlaceTopmost();
    [[nodiscard]] bool EntryPassesSearch(const SpeedDialEntry& e) const;
    [[nodiscard]] QString GroupTextOf(int index) const;
    [[nodiscard]] bool InAnyGroup(int index) const;
    void AppendGroupMembers(const GroupEntry& group);
    void AppendUngrouped();
    void AfterFill();

    void StartDeviceLink();
    void StopDeviceLink();

    PhoneBookStore& m_store;
    void OnJobEnded(JobKind kind, SyncOutcome outcome, int stringId);

    std::unique_ptr<PhonebookSync> m_sync;
};

/// The main window while it exists (the device link reaches it through this), else null.
CDalvenaDlg* MainDialog();
