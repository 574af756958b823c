// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving template dialogs in tests: run one modally with an action, press its buttons, click a
// list header.
#include "dialogs/TemplateDialog.h"
#include "platform/ui/ListView.h"
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTest>

namespace testsupport {

/// Runs the dialog modally and `action` once it is up. A dialog the action leaves open is ended
/// with -1, so that the result tells.
inline int RunModal(ui::TemplateDialog& dlg, const std::function<void()>& action, QWidget* skip = nullptr)
{
    WhenModal(
        [&dlg, action](QWidget*) {
            action();
            if (dlg.isVisible())
                dlg.done(-1);
        },
        skip);
    return dlg.DoModal();
}

inline void Press(const ui::TemplateDialog& dlg, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(dlg.Item(id));
    QVERIFY2(button, qPrintable(QString::number(id)));
    button->click();
}

inline void ClickHeader(ui::ListView* list, int column)
{
    QHeaderView* header = list->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + 3, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

/// Selects exactly the given rows.
inline void SelectRows(ui::ListView* list, const QList<int>& rows)
{
    list->clearSelection();
    for (int row : rows)
        list->SetSelected(row, true);
}

inline QList<bool> Checks(const ui::ListView* list)
{
    QList<bool> checks;
    for (int row = 0; row < list->GetItemCount(); ++row)
        checks << list->GetCheck(row);
    return checks;
}

inline QStringList Column(const ui::ListView* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->GetItemCount(); ++row)
        texts << list->GetItemText(row, column);
    return texts;
}

} // namespace testsupport
