// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTableWidget>
#include <QTimer>

namespace ui {

/// A report-style list view addressed like the Windows control: rows of text cells, optional
/// check boxes in column 0, grid lines and full-row selection.
class ListView : public QTableWidget
{
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    enum ExtendedStyle { GridLines = 1, FullRowSelect = 2, CheckBoxes = 4 };
    void SetExtendedStyle(int styles);
    [[nodiscard]] bool HasCheckBoxes() const { return m_checkBoxes; }

    void InsertColumn(int column, const QString& title, int width);
    [[nodiscard]] int ColumnCount() const { return columnCount(); }
    [[nodiscard]] int GetItemCount() const { return rowCount(); }
    /// Inserts a row at position (clamped to the end) with the text of column 0; returns its row.
    int InsertItem(int row, const QString& text);
    /// Appends a row with all its column texts in one go.
    int AppendRow(const QStringList& texts);
    void SetItemText(int row, int column, const QString& text);
    [[nodiscard]] QString GetItemText(int row, int column) const;
    void DeleteItem(int row);
    void DeleteAllItems();

    [[nodiscard]] int GetSelectedCount() const;
    /// Selected rows from the top.
    [[nodiscard]] QList<int> SelectedRows() const;
    [[nodiscard]] int FirstSelected() const;
    void SetSelected(int row, bool selected);
    [[nodiscard]] bool IsSelected(int row) const;
    /// The row the keyboard stands on (-1: none), which the arrow keys move from.
    [[nodiscard]] int CurrentRow() const;
    /// Puts the keyboard on a row, the selection left as it is.
    void SetCurrentRow(int row);

    [[nodiscard]] bool GetCheck(int row) const;
    void SetCheck(int row, bool checked);
    void EnsureVisible(int row);

    /// Columns follow their contents within the list's width (FitColumnWidths), after each change
    /// of the rows and of the size, until the user sizes a column by hand.
    void SetFitColumns(bool fit);
    void FitColumns();

signals:
    /// A row's selection or check state changed (LVN_ITEMCHANGED).
    void ItemChanged();
    /// A header item was clicked (HDN_ITEMCLICK), with the mouse button.
    void HeaderItemClicked(int column, Qt::MouseButton button);
    void DoubleClicked(int row);
    void RightClicked(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    QTableWidgetItem* Cell(int row, int column) const;
    bool m_checkBoxes = false;
    bool m_bulk = false;
    bool m_fitColumns = false;
    bool m_fitting = false;
    bool m_userSized = false;
    QTimer m_fitTimer; // many row changes, one fit
};

} // namespace ui
