// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ListView.h"
#include "platform/ColumnFit.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace ui {

ListView::ListView(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(0);
    verticalHeader()->hide();
    // Rows are fixed at the font height plus six pixels. The user cannot resize them.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A minimum of 0 lets InsertColumn create columns with zero width.
    horizontalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    // m_bulk is true while the class fills or empties rows itself, so only other selection changes
    // report ItemChanged.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_bulk)
            emit ItemChanged();
    });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only column 0 holds check boxes, so other item changes, such as text set by a caller, do
        // not count as an item change.
        if (!m_bulk && m_checkBoxes && item->column() == 0)
            emit ItemChanged();
    });
    // A header press reports which mouse button it was; only the left one clicks a section.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { emit HeaderItemClicked(column, Qt::LeftButton); });

    // A zero-interval single shot merges the model signals from one pass of the event loop into a
    // single FitColumns.
    m_fitTimer.setSingleShot(true);
    m_fitTimer.setInterval(0);
    connect(&m_fitTimer, &QTimer::timeout, this, &ListView::FitColumns);
    const auto later = [this] {
        if (m_fitColumns)
            m_fitTimer.start();
    };
    // Tied to the timer: the model outlives it and empties itself while the list goes.
    connect(model(), &QAbstractItemModel::rowsInserted, &m_fitTimer, later);
    connect(model(), &QAbstractItemModel::rowsRemoved, &m_fitTimer, later);
    connect(model(), &QAbstractItemModel::dataChanged, &m_fitTimer, later);
    connect(model(), &QAbstractItemModel::modelReset, &m_fitTimer, later);
    connect(model(), &QAbstractItemModel::headerDataChanged, &m_fitTimer, later);
    // A section edge dragged with the mouse: the user's widths stay from then on.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // m_fitting excludes this class's own setColumnWidth calls. A pressed mouse button
        // separates a drag from other resizes. Nothing in this class clears m_userSized again.
        if (!m_fitting && QGuiApplication::mouseButtons() != Qt::NoButton)
            m_userSized = true;
    });
}

void ListView::SetFitColumns(bool fit)
{
    m_fitColumns = fit;
    // Turning fitting off leaves the current widths in place. A fit already queued on the timer
    // then returns early.
    if (fit)
        FitColumns();
}

void ListView::FitColumns()
{
    // A direct call cancels any queued fit, so the same fit does not run twice.
    m_fitTimer.stop();
    if (!m_fitColumns || m_userSized || columnCount() == 0)
        return;
    QHeaderView* header = horizontalHeader();
    QList<int> wanted;
    for (int c = 0; c < columnCount(); ++c)
        wanted << std::max(sizeHintForColumn(c), header->sectionSizeHint(c));
    const QList<int> widths =
        FitColumnWidths(wanted, viewport()->width(), fontMetrics().averageCharWidth() * 4);
    // Set here so the sectionResized handler does not treat these width changes as the user's.
    m_fitting = true;
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, widths[c]);
    m_fitting = false;
}

bool ListView::viewportEvent(QEvent* e)
{
    // The room is the viewport's: it narrows when the vertical scroll bar comes.
    if (e->type() == QEvent::Resize && m_fitColumns)
        m_fitTimer.start();
    return QTableWidget::viewportEvent(e);
}

void ListView::SetExtendedStyle(int styles)
{
    // For example, styles 5 means GridLines plus CheckBoxes: grid lines on, single-cell selection,
    // check boxes only in rows inserted after this call.
    setShowGrid(styles & GridLines);
    setSelectionBehavior((styles & FullRowSelect) ? QAbstractItemView::SelectRows
                                                  : QAbstractItemView::SelectItems);
    m_checkBoxes = styles & CheckBoxes;
}

void ListView::InsertColumn(int column, const QString& title, int width)
{
    // A position past the end appends. With 3 columns, InsertColumn(10, ...) inserts at position
    // 3.
    column = qBound(0, column, columnCount());
    insertColumn(column);
    auto* header = new QTableWidgetItem(title);
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalHeaderItem(column, header);
    setColumnWidth(column, width);
    if (width == 0)
        horizontalHeader()->resizeSection(column, 0);
}

QTableWidgetItem* ListView::Cell(int row, int column) const
{
    return item(row, column);
}

int ListView::InsertItem(int row, const QString& text)
{
    // -1 becomes 0, and positions past the end append.
    row = qBound(0, row, rowCount());
    m_bulk = true;
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c) {
        // Each existing column gets an item, so AppendRow's item(row, c) is never null. A column
        // inserted later leaves null cells, and GetItemText reads those as empty.
        auto* it = new QTableWidgetItem(c == 0 ? text : QString());
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                     (m_checkBoxes && c == 0 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        if (m_checkBoxes && c == 0)
            it->setCheckState(Qt::Unchecked);
        setItem(row, c, it);
    }
    m_bulk = false;
    return row;
}

int ListView::AppendRow(const QStringList& texts)
{
    // An empty list gives an empty first cell. Texts beyond the column count are ignored.
    const int row = InsertItem(rowCount(), texts.value(0));
    m_bulk = true;
    for (int c = 1; c < texts.size() && c < columnCount(); ++c)
        item(row, c)->setText(texts[c]);
    m_bulk = false;
    return row;
}

void ListView::SetItemText(int row, int column, const QString& text)
{
    if (QTableWidgetItem* it = Cell(row, column)) {
        m_bulk = true;
        it->setText(text);
        m_bulk = false;
    }
}

QString ListView::GetItemText(int row, int column) const
{
    const QTableWidgetItem* it = Cell(row, column);
    return it ? it->text() : QString();
}

void ListView::DeleteItem(int row)
{
    if (row >= 0 && row < rowCount())
        removeRow(row);
}

void ListView::DeleteAllItems()
{
    if (rowCount() == 0)
        return;
    // Clearing the rows reports ItemChanged once, and only if a selection was lost, instead of
    // once per row.
    const bool hadSelection = selectionModel()->hasSelection();
    m_bulk = true;
    setRowCount(0);
    m_bulk = false;
    if (hadSelection)
        emit ItemChanged();
}

int ListView::GetSelectedCount() const
{
    // selectedRows counts only rows whose every column is selected. Under cell selection, a single
    // selected cell does not count.
    return static_cast<int>(selectionModel()->selectedRows().size());
}

QList<int> ListView::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    // The selection model lists rows in the order they were selected, not by position.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ListView::FirstSelected() const
{
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void ListView::SetSelected(int row, bool selected)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    // The Rows flag selects the whole row whatever the selection behaviour, so IsSelected and
    // GetSelectedCount see it.
    selectionModel()->select(index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                        QItemSelectionModel::Rows);
}

bool ListView::IsSelected(int row) const
{
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

int ListView::CurrentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void ListView::SetCurrentRow(int row)
{
    if (row >= 0 && row < rowCount())
        selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

bool ListView::GetCheck(int row) const
{
    const QTableWidgetItem* it = Cell(row, 0);
    return it && it->checkState() == Qt::Checked;
}

void ListView::SetCheck(int row, bool checked)
{
    if (QTableWidgetItem* it = Cell(row, 0))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void ListView::EnsureVisible(int row)
{
    if (row >= 0 && row < rowCount())
        scrollToItem(item(row, 0));
}

void ListView::mousePressEvent(QMouseEvent* e)
{
    // The base class runs first, so the selection already reflects the press when RightClicked's
    // handlers read it.
    QTableWidget::mousePressEvent(e);
    if (e->button() == Qt::RightButton)
        emit RightClicked(e->globalPosition().toPoint());
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit DoubleClicked(rowAt(e->position().toPoint().y()));
}

} // namespace ui
