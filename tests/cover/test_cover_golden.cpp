// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cover file's bytes for every style, language, paper and mode, against the SHA-256 table
// in tests/cover/data/cover-golden.txt. Set DALVENA_GOLDEN_OUT to a file to write the table anew.
#include "app/JobParams.h"
#include "app/Language.h"
#include "cover/CoverPage.h"
#include "cover/CoverSettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Holds one data-free slot that renders every combination of style, language, paper and mode and
// checks or records the hash of each cover file.
class TestCoverGolden : public QObject
{
    Q_OBJECT
private slots:
    void coverBytes();
};

namespace {

// Texts that wrap, break at a carriage return, and mix scripts.
void FillTexts(CoverPage& page)
{
    // One field mixes Latin with diacritics, Chinese, Cyrillic and right-to-left Hebrew.
    page.ToText = QString::fromUtf8("Smith & Jones Ltd., Dvořák, 王先生, Иванов, דוד כהן");
    // "Quarterly figures " is 18 characters, so this is 9 + 6 × 18 = 117 characters.
    page.FromText = QString::fromUtf8("Accounts ") + QString(u"Quarterly figures "_qs).repeated(6);
    // A single 130-letter word with no space, so any break must fall inside the word.
    page.SubjectText = QString(u"Wwwwwwwwww"_qs).repeated(13);
    page.DateText = u"2024/03/05"_qs;
    // Two CRLF-ended lines, then 23 × 34 = 782 characters cut to 700, giving 706 characters in
    // all.
    page.NoteText =
        u"a\r\nb\r\n"_qs + QString(u"Please find the figures attached. "_qs).repeated(23).left(700);
}

// Builds the table key, e.g. Key(1, 5, 0, 3) gives "1 5 0 3"; the hash follows after one more
// space.
QString Key(int style, int language, int paper, int mode)
{
    return u"%1 %2 %3 %4"_qs.arg(style).arg(language).arg(paper).arg(mode);
}

} // namespace

void TestCoverGolden::coverBytes()
{
    LanguageName() = u"English"_qs;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The trailing slash matters because the file is then looked for at dir.filePath("1Cover").
    Job().JobFolder = dir.path() + u"/"_qs;
    // An empty variable means compare against the table; a set one means write a new table and
    // compare nothing.
    const QString out = qEnvironmentVariable("DALVENA_GOLDEN_OUT");
    QHash<QString, QByteArray> golden;
    if (out.isEmpty()) {
        QFile table(qEnvironmentVariable("DALVENA_TEST_DATA") + u"/cover-golden.txt"_qs);
        QVERIFY2(table.open(QIODevice::ReadOnly), qPrintable(table.fileName()));
        for (const QByteArray& line : table.readAll().split('\n')) {
            // The split is at the last space, so the key keeps its inner spaces. Lines starting
            // with '#' are skipped, as are lines whose only space is at position 0 or that have no
            // space, including the empty piece after the final newline.
            const qsizetype cut = line.lastIndexOf(' ');
            if (cut > 0 && !line.startsWith('#'))
                golden.insert(QString::fromLatin1(line.left(cut)), line.mid(cut + 1));
        }
        // A truncated table or duplicate keys, which QHash collapses, make this count fall short.
        QCOMPARE(golden.size(), 3 * kCoverLanguageCount * 3 * 4);
    }
    // The header starts with '#' so the parser above skips it when the table is read back.
    QByteArray written = "# style language paper mode sha256 of the cover file\n";
    for (int style : {Lined, NoNote, Boxed})
        for (int language = 1; language <= kCoverLanguageCount; ++language)
            for (int paper = 0; paper < 3; ++paper)
                for (int mode = 0; mode < 4; ++mode) {
                    CoverPage page;
                    page.SetUpPage(paper, mode);
                    page.Style = style;
                    page.Language = language;
                    FillTexts(page);
                    // Every combination writes the same file name, overwriting the previous one.
                    QVERIFY(page.RenderCoverFile(u"1Cover"_qs));
                    QFile f(dir.filePath(u"1Cover"_qs));
                    QVERIFY(f.open(QIODevice::ReadOnly));
                    const QByteArray sum =
                        QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
                    const QString key = Key(style, language, paper, mode);
                    if (out.isEmpty())
                        QVERIFY2(golden.value(key) == sum, qPrintable(key));
                    written += key.toLatin1() + ' ' + sum + '\n';
                }
    if (!out.isEmpty()) {
        QFile table(out);
        QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(table.write(written), written.size());
    }
    // Resets the shared job folder, since the temporary directory is removed when dir goes out of
    // scope.
    Job().JobFolder.clear();
}

QTEST_MAIN(TestCoverGolden)
#include "test_cover_golden.moc"
