// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/TemplateDialog.h"

class PhonebookView;
class CVxEdit;
namespace ui {
class ListView;
}

/// The group manager (IDD_GROUP_SET): lists the groups and adds, deletes and modifies them.
class CGroupSetDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CGroupSetDlg(QWidget* parent = nullptr);

    PhonebookView* Owner = nullptr;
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
    /// After a change: the list, the main window's speed-dial list, the modified flag, the write
    /// button and the buttons here.
    void AfterChange();
};

/// Creates a group (create mode) or edits one (edit mode): its name and its members.
class CGroupNameSetDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CGroupNameSetDlg(QWidget* parent = nullptr);

    int EditMode = 0;
    PhonebookView* Owner = nullptr;
    QString GroupName;
    QString OldName;
    CVxEdit* NameEdit = nullptr;
    ui::ListView* EntryList = nullptr;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnHelp(int controlId) override;

private:
    [[nodiscard]] int MessageCaption() const;
    void WriteMembers();
};

/// Sets the groups of the entries selected in the main window's speed-dial list (IDD_MODIFY_GROUP).
class CModifyGroupDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CModifyGroupDlg(QWidget* parent = nullptr);

    ui::ListView* SpeedDialList = nullptr;
    ui::ListView* GroupList = nullptr;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnHelp(int controlId) override;
};
