// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/TemplateDialog.h"

class PhoneBookStore;

/// The entry dialog (IDD_ADD_ITEM): creates a speed-dial entry (add mode) or changes the name, the
/// fax number and the group memberships of one (modify mode). It changes the store itself and
/// hands the four texts back. In modify mode a text the user left as it was is not written back,
/// so the entry keeps its stored bytes even where this desktop's code page cannot show them.
class CAddItemDlg : public ui::TemplateDialog
{
    Q_OBJECT
public:
    explicit CAddItemDlg(PhoneBookStore& store, QWidget* parent = nullptr);

    QString EntryIndexText;
    QString EntryName;
    QString EntryFaxNumber;
    QString EntryGroupText;
    int ModifyMode = 0;
    QString InitialIndexText;
    QString InitialName;
    QString InitialFaxNumber;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnHelp(int controlId) override;

private:
    void OnGroupSelChange();
    void ApplyChange();
    [[nodiscard]] int MessageCaption() const;

    PhoneBookStore& m_store;
};
