// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "device/DeviceAddress.h"
#include "device/DeviceLink.h"
#include "device/PhonebookSync.h"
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
    int Number = 0;
    QString GroupText;
};

/// The main window (IDD_DALVENA): recipients, typed numbers, the device's phonebook, the cover
/// page switch, send and exit. The speed-dial list is a view of the store: it is filled again from
/// the store on each of its changes, and each row names its entry by number only.
class CDalvenaDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    /// `store` must outlive the window; the device is at `address`, its USB printers asked of
    /// `usb` (null: the host's).
    explicit CDalvenaDlg(PhoneBookStore& store, DeviceAddress address = {},
                         platform::UsbSystem* usb = nullptr, QWidget* parent = nullptr);
    ~CDalvenaDlg() override;

    /// The device's phonebook is in the store (a read ended well): the store counts as what the
    /// device holds and the phonebook rules (13 to 19) apply.
    void SetLoaded();
    [[nodiscard]] bool IsPhoneBookLoaded() const { return PhoneBookLoaded != 0; }
    /// The phonebook was read and the store differs from what the device last read or took (its
    /// revision moved since).
    [[nodiscard]] bool IsPhoneBookModified() const { return PhoneBookLoaded != 0 && m_store.IsModified(); }
    /// The last write ended without the device's answer (text 136): the device may hold it.
    [[nodiscard]] bool IsWriteUnconfirmed() const { return m_sync && m_sync->WriteUnconfirmed(); }
    [[nodiscard]] bool IsExpanded() const { return Expanded != 0; }
    [[nodiscard]] bool IsCoverEnabled() const { return CoverEnabled != 0; }
    /// The search in force (folded, FoldForMatch), if any.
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
    /// The number of the entry a row of the speed-dial list shows.
    [[nodiscard]] int EntryNumberAt(int row) const;
    /// The numbers of the entries of the selected rows, each once, in row order.
    [[nodiscard]] QList<int> SelectedNumbers() const;
    void RefillGroupFilter();
    [[nodiscard]] int FindGroupIdByName(const QString& name) const;
    void FillAllEntries();
    /// The group view for an item of the group filter: 0 (or none) all groups, 1 the ungrouped
    /// entries, any later item the group it names. The first two go by position, not by text.
    void FillGroup(int filterItem);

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
    /// Saves what the device holds into its kept history before a write; false (the reason shown)
    /// when that failed and the write must not start.
    [[nodiscard]] bool KeepDeviceCopy();
    void OnUsbRead();
    void StartJob(JobKind kind);
    void EndOfWaiting(JobKind kind);
    /// Shows the job's outcome in the progress box, with the link's reason below it if there is one.
    void ShowResult(int stringId, JobOutcome outcome, const platform::LinkFailure& reason = {});
    /// True while a device job waits for its final reply (its timer runs).
    [[nodiscard]] bool DeviceJobWaiting() const { return m_sync && m_sync->Waiting(); }
    /// The wait for a job's final reply; tests shorten it.
    static int JobTimeoutMs;
    /// How often the window comes to the front in its first seconds; tests shorten it.
    static int TopmostIntervalMs;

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
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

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
    int TopmostTicks = 0;
    // The sort the user chose by the header (-1: the store's order); every refill keeps it.
    int SortColumn = -1;
    Qt::SortOrder SortOrder = Qt::AscendingOrder;

    void SetUpWorkingFolder();
    void SetUpLists();
    void SetUpCustomControls();
    void OnSend();
    void OnExit();
    /// True when nothing unwritten would be lost, or the user chose to lose it.
    [[nodiscard]] bool MayDropEdits();
    /// The cancel path itself: the empty answer, the window ends.
    void EndAsCancel();
    void OnAddManual();
    void OnAddRecipients();
    void OnRemoveRecipientsButton();
    void OnCoverPage();
    void OnViewByGroup();
    void OnViewAll();
    void OnGroupFilterChanged();
    void OnSearch();
    void OnSortColumn(int column);
    /// Puts the rows in the order the user chose by the header, if any, keeping the selection.
    void SortRows();
    void PlaceTopmost();
    void ReleaseTopmost();
    /// The phonebook half (the controls right of the recipients' frame), which the compact window
    /// hides and the layout then leaves out.
    [[nodiscard]] QList<int> PhonebookHalf() const;
    void ApplyExpandedLayout();
    /// Maximised or full screen: the desktop decides the size.
    [[nodiscard]] bool FillsScreen() const;
    /// The compact window's width for the template: the recipients' frame and its margins.
    [[nodiscard]] int CompactTemplateWidth() const;
    /// Send with recipients listed and a number typed that is not among them: asks whether to
    /// add it first. False when nothing is to be sent now.
    [[nodiscard]] bool TakeTypedNumber();
    [[nodiscard]] bool EntryPassesSearch(const SpeedDialEntry& e) const;
    [[nodiscard]] QString GroupTextOf(int index) const;
    [[nodiscard]] bool InAnyGroup(int index) const;
    void AppendGroupMembers(const GroupEntry& group);
    void AppendUngrouped();
    void AppendEntryRow(const SpeedDialEntry& e, const QString& groupText);
    void AfterFill();
    /// The store changed: the lists follow it, keeping the selection, and the rules are applied.
    void OnStoreChanged();
    void OnGroupsChanged();

    void StartDeviceLink();
    void StopDeviceLink();

    PhoneBookStore& m_store;
    DeviceAddress m_address;
    platform::UsbSystem* m_usb = nullptr;
    void OnJobEnded(JobKind kind, JobOutcome outcome, int stringId, const platform::LinkFailure& reason);

    std::unique_ptr<PhonebookSync> m_sync;
    // While held (an import adds many entries), store changes refill the lists once at the end.
    int m_refreshHold = 0;
    bool m_refreshPending = false;
    // The anchors of the recipients' half as the template gives them (for the compact window).
    QHash<int, unsigned> m_compactAnchors;
    // The form changed while the window filled the screen: restored, it takes that form's size.
    bool m_formSizeOnRestore = false;
    // Where each row (entry number and group text) stood after the last sort.
    QHash<QString, int> m_shownRank;
};

/// The main window while it exists (the device link reaches it through this), else null.
CDalvenaDlg* MainDialog();
