// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "job/JobInfoFile.h"

#include <QTest>

// Checks the bytes that BuildJobInfo lays out, and the file-name helpers.
class TestJobInfo : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void names();
};

void TestJobInfo::layout_data()
{
    QTest::addColumn<QList<QByteArray>>("numbers");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<QByteArray>("coverName");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray sig("000000-FAXINFO-00001");
    // The layout: a 20-byte signature, a count byte, one 32-byte NUL-padded slot per number, a
    // cover flag byte and a 32-byte cover name slot. Without the cover flag the given name
    // "5Cover" is not written, and its slot stays zero.
    QTest::newRow("two numbers, no cover")
        << QList<QByteArray>{"0123", "456"} << false << QByteArray("5Cover")
        << sig + '\x02' + QByteArray("0123") + QByteArray(28, '\0') + QByteArray("456") +
               QByteArray(29, '\0') + '\0' + QByteArray(32, '\0');
    // Cover flag 1, then "12Cover" (7 bytes) plus 25 NULs fill the name slot.
    QTest::newRow("typed number with cover") << QList<QByteArray>{"789"} << true << QByteArray("12Cover")
                                             << sig + '\x01' + QByteArray("789") + QByteArray(29, '\0') +
                                                    '\x01' + QByteArray("12Cover") + QByteArray(25, '\0');
    // No numbers: count 0, flag 0 and an empty name slot make 34 zero bytes after the signature.
    QTest::newRow("empty") << QList<QByteArray>{} << false << QByteArray() << sig + QByteArray(34, '\0');
    const QByteArray full(32, '7');
    // A 32-character number fills its slot with no closing NUL, so "1" follows directly.
    QTest::newRow("32 characters fill the slot")
        << QList<QByteArray>{full, "1"} << false << QByteArray()
        << sig + '\x02' + full + '1' + QByteArray(31, '\0') + '\0' + QByteArray(32, '\0');
}

void TestJobInfo::layout()
{
    QFETCH(QList<QByteArray>, numbers);
    QFETCH(bool, cover);
    QFETCH(QByteArray, coverName);
    QFETCH(QByteArray, expected);
    const QByteArray bytes = BuildJobInfo(numbers, cover, coverName);
    // 20 + 1 + 1 + 32 = 54 fixed bytes, plus 32 per number; two numbers give 118.
    QCOMPARE(bytes.size(), 54 + 32 * numbers.size());
    QCOMPARE(bytes, expected);
}

void TestJobInfo::names()
{
    QCOMPARE(JobInfoFileName(42), QStringLiteral("42INFO"));
    QCOMPARE(CoverFileName(17), QStringLiteral("17Cover"));
    QCOMPARE(JobInfoFileName(0), QStringLiteral("0INFO"));
    // JobFilePath puts the name after the folder as given, and an empty folder leaves the name
    // alone.
    QCOMPARE(JobFilePath(QStringLiteral("/a/Fax/"), QStringLiteral("7INFO")), QStringLiteral("/a/Fax/7INFO"));
    QCOMPARE(JobFilePath(QString(), QStringLiteral("7INFO")), QStringLiteral("7INFO"));
}

QTEST_APPLESS_MAIN(TestJobInfo)
#include "test_jobinfo.moc"
