// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Log.h"
#include "job/JobInfoFile.h"
#include "job/JobInfoReader.h"

#include <QTemporaryDir>
#include <QTest>

// Reads back what BuildJobInfo writes, and checks the reader's error texts and its handling of
// files.
class TestJobInfoReader : public QObject
{
    Q_OBJECT
private slots:
    void good_data();
    void good();
    void bad_data();
    void bad();
    void files();
};

void TestJobInfoReader::good_data()
{
    QTest::addColumn<QList<QByteArray>>("numbers");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<QByteArray>("coverName");
    QTest::newRow("two numbers, no cover") << QList<QByteArray>{"0123", "456"} << false << QByteArray();
    QTest::newRow("typed number with cover") << QList<QByteArray>{"789"} << true << QByteArray("12Cover");
    QTest::newRow("no numbers") << QList<QByteArray>{} << false << QByteArray();
    // Both limits in one row: a number that fills its slot and a long cover name.
    QTest::newRow("32 characters fill the slot")
        << QList<QByteArray>{QByteArray(32, '7'), "1"} << true << QByteArray("4294967295Cover");
    QList<QByteArray> many;
    for (int i = 0; i < 99; ++i)
        many.append(QByteArray::number(1000 + i));
    // 99 numbers make 54 + 32 × 99 = 3222 bytes.
    QTest::newRow("99 numbers") << many << false << QByteArray();
}

void TestJobInfoReader::good()
{
    QFETCH(QList<QByteArray>, numbers);
    QFETCH(bool, cover);
    QFETCH(QByteArray, coverName);
    JobInfo info;
    // Preset, so the check below shows that a successful read clears the error.
    QString error = QStringLiteral("stale");
    QVERIFY(ReadJobInfo(BuildJobInfo(numbers, cover, coverName), info, error));
    QCOMPARE(error, QString());
    // Only an empty file marks a job as cancelled, as files shows.
    QCOMPARE(info.Cancelled, false);
    QCOMPARE(info.Numbers, numbers);
    QCOMPARE(info.Cover, cover);
    QCOMPARE(info.CoverName, coverName);
}

void TestJobInfoReader::bad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray sig("000000-FAXINFO-00001");
    // One number makes 54 + 32 = 86 bytes, the base of the rows below.
    const QByteArray one = BuildJobInfo({"123"}, false, {});
    // 20 bytes: the signature is whole, but the count byte at offset 20 is missing.
    QTest::newRow("signature only") << sig << QStringLiteral("no number count after the signature");
    QTest::newRow("short signature") << QByteArray("000000-FAX") << QStringLiteral("wrong signature");
    QByteArray wrongSig = one;
    // Offset 19 is the last byte of the signature.
    wrongSig[19] = '2';
    QTest::newRow("wrong signature") << wrongSig << QStringLiteral("wrong signature");
    QTest::newRow("one byte short") << one.chopped(1) << QStringLiteral("85 bytes, but 1 numbers need 86");
    QTest::newRow("one byte long") << one + '\0' << QStringLiteral("87 bytes, but 1 numbers need 86");
    QByteArray count = one;
    // The count byte says 2, which needs 54 + 2 × 32 = 118 bytes, while 86 are given.
    count[20] = '\x02';
    QTest::newRow("count beyond the slots") << count << QStringLiteral("86 bytes, but 2 numbers need 118");
    QByteArray flag = one;
    // Offset 53 = 20 + 1 + 32 is the cover flag byte after the single number slot.
    flag[53] = '\x02';
    QTest::newRow("cover flag 2") << flag << QStringLiteral("cover flag 2 (not 0 or 1)");
    QByteArray noName = one;
    noName[53] = '\x01';
    QTest::newRow("cover without name")
        << noName << QStringLiteral("cover flag set without a cover file name");
    // left(54) keeps the signature, count, number and a zero flag, and a name slot holding
    // "5Cover" is appended after it.
    QTest::newRow("name without cover") << one.left(54) + QByteArray("5Cover").leftJustified(32, '\0')
                                        << QStringLiteral("cover file name without the cover flag");
    // A cover name must be a bare file name: neither "../5Cover" nor ".." is accepted.
    QTest::newRow("name with a folder") << BuildJobInfo({"1"}, true, "../5Cover")
                                        << QStringLiteral("cover file name is not a plain file name");
    QTest::newRow("name is the parent")
        << BuildJobInfo({"1"}, true, "..") << QStringLiteral("cover file name is not a plain file name");
}

void TestJobInfoReader::bad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    JobInfo info;
    QString got;
    QVERIFY(!ReadJobInfo(bytes, info, got));
    QCOMPARE(got, error);
}

void TestJobInfoReader::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    JobInfo info;
    QString error;

    const QString cancelled = dir.filePath(QStringLiteral("7INFO"));
    QVERIFY(SaveFileLogged(cancelled, QByteArray()));
    // An empty file reads successfully, as a cancelled job with no numbers.
    QVERIFY(ReadJobInfoFile(cancelled, info, error));
    QVERIFY(info.Cancelled);
    QVERIFY(info.Numbers.isEmpty());

    const QString sent = dir.filePath(QStringLiteral("8INFO"));
    QVERIFY(SaveFileLogged(sent, BuildJobInfo({"55"}, true, "8Cover")));
    QVERIFY(ReadJobInfoFile(sent, info, error));
    QVERIFY(!info.Cancelled);
    QCOMPARE(info.CoverName, QByteArray("8Cover"));

    // info still holds "55" from the previous read, so the check below shows that a failed read
    // clears it.
    QVERIFY(!ReadJobInfoFile(dir.filePath(QStringLiteral("9INFO")), info, error));
    // The message begins "cannot open " and goes on with details.
    QVERIFY2(error.startsWith(QStringLiteral("cannot open ")), qPrintable(error));
    QVERIFY(info.Numbers.isEmpty());
}

QTEST_APPLESS_MAIN(TestJobInfoReader)
#include "test_jobinforeader.moc"
