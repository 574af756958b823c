// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/SpeedDialSort.h"

#include <QTest>

class TestSpeedDialSort : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void lowerAsciiOnly();
};

void TestSpeedDialSort::order_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("order");
    const QList<QStringList> rows = {{"10", "apple", "555", "A"},
                                     {"2", "Banana", "123", "B"},
                                     {"3", "apple", "42", "A"},
                                     {"1", "app", "9", ""}};
    QTest::newRow("numeric: 2 before 10") << rows << 0 << QList<int>{3, 1, 2, 0};
    QTest::newRow("code units: B before a, prefix first, stable") << rows << 1 << QList<int>{1, 3, 0, 2};
    QTest::newRow("numbers as text") << rows << 2 << QList<int>{1, 2, 0, 3};
    QTest::newRow("group: empty first, stable") << rows << 3 << QList<int>{3, 0, 2, 1};
    QTest::newRow("non-numeric is 0") << QList<QStringList>{{"x"}, {"5"}, {""}} << 0 << QList<int>{0, 2, 1};
    // A character outside the basic plane sorts by its surrogate code unit, before U+FFFD.
    QTest::newRow("surrogates by code unit")
        << QList<QStringList>{{"1", QString(QChar(0xFFFD))}, {"2", QString::fromUcs4(U"\U0001F600")}} << 1
        << QList<int>{1, 0};
}

void TestSpeedDialSort::order()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, column);
    QTEST(SpeedDialSortOrder(rows, column), "order");
}

void TestSpeedDialSort::lowerAsciiOnly()
{
    QCOMPARE(LowerAsciiLetters(QStringLiteral("ABC Ünï xyz")), QStringLiteral("abc Ünï xyz"));
}

QTEST_APPLESS_MAIN(TestSpeedDialSort)
#include "test_speeddial_sort.moc"
