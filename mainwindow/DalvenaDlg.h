#pragma once
#include "device/DeviceLink.h"
#include "device/PhonebookSync.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/ui/TemplateDialog.h"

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

/// The main window (template 102): recipients, typed numbers, the device's phonebook, the cover
/// page switch, send and exit.
class CDalvenaDlg : public ui::TemplateDialog, public GroupFilterSink
{
    Q_OBJECT
public:
    explicit CDalvenaDlg(QWidget* parent = nullptr);
    ~CDalvenaDlg() override;

    // State, in the order the window keeps it.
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
    void UpdateControlState(int code);
    /// Re-applies the phonebook enable rules (codes 13 to 19).
    void ApplyEnableRules();
    void ToggleExpanded();
    void SubmitJob();

    // The speed-dial list.
    void RefreshSpeedDialList();
    void RefillGroupFilter();
    [[nodiscard]] int FindGroupIdByName(const QString& name) const;
    void FillAllEntries();
    void FillGroup(const QString& filterText);

    // GroupFilterSink
    void AppendGroupFilterItem(const QString& name) override;
    void DeleteGroupFilterItem(const QString& name) override;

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
    /// One whole device message (the reply handler).
    void OnDeviceMessage(const QByteArray& message);
    [[nodiscard]] DeviceLink* Link() const { return m_link.get(); }
    /// Job timers 4 and 5; tests shorten them.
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
    void AppendGroupMembers(const QString& name);
    void AppendUngrouped();
    void AfterFill();

    void StartDeviceLink();
    void StopDeviceLink();
    /// The read replies; true while the group list is still to come.
    bool OnReadReply(const MsgHead& head, const QByteArray& message);

    PhoneBookStore& m_store;
    std::unique_ptr<DeviceLink> m_link;
    PhonebookSync m_sync;
    bool m_awaitingReply = false; // from a job's start to its end of waiting
};

/// The main window while it exists (the device link reaches it through this), else null.
CDalvenaDlg* MainDialog();
