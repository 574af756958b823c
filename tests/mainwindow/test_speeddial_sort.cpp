// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/SpeedDialSort.h"
#include "platform/ColumnFit.h"

#include <QTest>

class TestSpeedDialSort : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void columnFit_data();
    void columnFit();
};

// Each row gives the rows, a column and a direction, and expects the row indices in display order;
// the shared rows mix numbers, case, prefixes and an empty group so one table covers each kind of
// key.
void TestSpeedDialSort::order_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<int>>("order");
    const QList<QStringList> rows = {{"10", "apple", "555", "A"},
                                     {"2", "Banana", "123", "B"},
                                     {"3", "apple", "42", "A"},
                                     {"1", "app", "9", ""}};
    // Column 0 compares as numbers: keys 10, 2, 3, 1 give rows 3, 1, 2, 0, where text comparison
    // would put "10" before "2".
    QTest::newRow("numeric: 2 before 10") << rows << 0 << false << QList<int>{3, 1, 2, 0};
    QTest::newRow("code units: B before a, prefix first, stable")
        << rows << 1 << false << QList<int>{1, 3, 0, 2};
    // Column 2 compares as text, so "123" < "42" < "555" < "9" gives rows 1, 2, 0, 3.
    QTest::newRow("numbers as text") << rows << 2 << false << QList<int>{1, 2, 0, 3};
    QTest::newRow("group: empty first, stable") << rows << 3 << false << QList<int>{3, 0, 2, 1};
    // Both "x" and "" count as 0, so they keep their input order ahead of 5.
    QTest::newRow("non-numeric is 0")
        << QList<QStringList>{{"x"}, {"5"}, {""}} << 0 << false << QList<int>{0, 2, 1};
    // A character outside the basic plane sorts by its surrogate code unit, before U+FFFD.
    QTest::newRow("surrogates by code unit")
        << QList<QStringList>{{"1", QString(QChar(0xFFFD))}, {"2", QString::fromUcs4(U"\U0001F600")}} << 1
        << false << QList<int>{1, 0};
    // Reversed, equal keys still keep their order: not the ascending order read backwards.
    QTest::newRow("descending numeric") << rows << 0 << true << QList<int>{0, 2, 1, 3};
    // Rows 0 and 2 both hold "apple" and stay 0 then 2 after the reversal.
    QTest::newRow("descending text, stable") << rows << 1 << true << QList<int>{0, 2, 3, 1};
    QTest::newRow("descending group, stable") << rows << 3 << true << QList<int>{1, 0, 2, 3};
}

void TestSpeedDialSort::order()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, column);
    QFETCH(bool, descending);
    QTEST(SpeedDialSortOrder(rows, column, descending ? Qt::DescendingOrder : Qt::AscendingOrder), "order");
}

void TestSpeedDialSort::columnFit_data()
{
    // wanted holds each column's preferred width, room the total space, and widths the expected
    // result.
    QTest::addColumn<QList<int>>("wanted");
    QTest::addColumn<int>("room");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("room to spare: the last takes it")
        << QList<int>{40, 120, 90, 60} << 400 << QList<int>{40, 120, 90, 150};
    QTest::newRow("exactly the room") << QList<int>{40, 120, 90, 60} << 310 << QList<int>{40, 120, 90, 60};
    // Too little: the narrow ones keep theirs, the wide ones share what is left evenly.
    QTest::newRow("one wide column gives way")
        << QList<int>{40, 120, 90, 500} << 400 << QList<int>{40, 120, 90, 150};
    // After the narrow 40 and 60, 300 is left, split as 150 for each of the two wide columns.
    QTest::newRow("two wide columns share")
        << QList<int>{40, 300, 60, 500} << 400 << QList<int>{40, 150, 60, 150};
    // Room for 30 cannot hold two columns at 24, yet neither drops below it, so the sum exceeds
    // the room.
    QTest::newRow("never below the minimum") << QList<int>{40, 300} << 30 << QList<int>{24, 24};
    QTest::newRow("no columns") << QList<int>{} << 300 << QList<int>{};
}

void TestSpeedDialSort::columnFit()
{
    QFETCH(QList<int>, wanted);
    QFETCH(int, room);
    // 24 is the minimum width that the "never below the minimum" case expects.
    QTEST(FitColumnWidths(wanted, room, 24), "widths");
}

// No application object is created, since the tests call only the sort and fit functions.
QTEST_APPLESS_MAIN(TestSpeedDialSort)
#include "test_speeddial_sort.moc"
