// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/TemplateDialog.h"

class PhoneBookStore;
class CVxEdit;
namespace ui {
class ListView;
}

/// The group manager (IDD_GROUP_SET): lists the groups and adds, deletes and modifies them.
class CGroupSetDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CGroupSetDlg(PhoneBookStore& store, QWidget* parent = nullptr);

    ui::ListView* GroupList = nullptr;

    /// Button commands by control id.
    void OnCommand(int id) override;

protected:
    bool OnInitDialog() override;
    void OnHelp(int controlId) override;

private:
    void FillList();
    void UpdateButtons();
    void OnAdd();
    void OnDelete();
    void OnModify();
    /// After a change: the list and the buttons here (the main window follows the store).
    void AfterChange();

    PhoneBookStore& m_store;
};

/// Creates a group (create mode) or edits one (edit mode): its name and its members.
class CGroupNameSetDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CGroupNameSetDlg(PhoneBookStore& store, QWidget* parent = nullptr);

    int EditMode = 0;
    QString GroupName;
    QString OldName;
    /// The group edited (edit mode): by its number, as two groups may show the same name.
    int GroupId = -1;
    CVxEdit* NameEdit = nullptr;
    ui::ListView* EntryList = nullptr;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnHelp(int controlId) override;

private:
    [[nodiscard]] int MessageCaption() const;
    /// Position of the edited group, else of the group named GroupName; -1 when gone.
    [[nodiscard]] int GroupPosition() const;
    void WriteMembers();

    PhoneBookStore& m_store;
};

/// Sets the groups of the entries selected in the main window's speed-dial list (IDD_MODIFY_GROUP),
/// named by their numbers; the checks start from the first one's groups.
class CModifyGroupDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CModifyGroupDlg(PhoneBookStore& store, QWidget* parent = nullptr);

    QList<int> Numbers;
    ui::ListView* GroupList = nullptr;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnHelp(int controlId) override;

private:
    PhoneBookStore& m_store;
};
