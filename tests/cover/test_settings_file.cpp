// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JobParams.h"
#include "app/Messages.h"
#include "cover/CoverSettings.h"
#include "cover/SettingsFile.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace {
// The tests treat the signature as 21 bytes: `left(21)` is the signature and the record starts at
// byte 21.
QByteArray Signature()
{
    return QByteArray(kSettingsSignature, kSettingsSignatureSize);
}

QByteArray RecordBytes()
{
    // The raw bytes of the shared settings record, so that a load can be checked byte for byte.
    return QByteArray(reinterpret_cast<const char*>(&TheCoverSettings()), sizeof(CoverSettings));
}

// A record with every byte set to a pattern that shows where it came from.
QByteArray Pattern(int size)
{
    QByteArray b(size, '\0');
    // Values run from 1 to 251 and repeat every 251 bytes, so no byte is zero: a zero read back
    // was cleared, not loaded, and a record read at a shifted offset shows as a mismatch.
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>(1 + i % 251);
    return b;
}
} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void path();
    void missingFileThenSave();
    void loadComplete();
    void loadVariants_data();
    void loadVariants();
    void rememberZeroSavesZeros();
    void readOnlyFile();
    void unwritableFolder();
    void fullDisk();
    void pipeCountsAsMissing();

private:
    void Write(const QByteArray& bytes);
    QTemporaryDir m_dir;
    QList<int> m_messages;
};

void TestSettingsFile::init()
{
    // Each test starts with no settings file and a zeroed record, the state a load of a missing
    // file must leave.
    QVERIFY(m_dir.isValid());
    Job().JobFolder = m_dir.path() + u"/"_qs;
    QFile::remove(SettingsFilePath(Job().JobFolder));
    std::memset(&TheCoverSettings(), 0, sizeof(CoverSettings));
    m_messages.clear();
    testsupport::RecordMessagesWithButtons(m_messages);
}

void TestSettingsFile::cleanup()
{
    SetMessageHandler({});
    QFile f(SettingsFilePath(Job().JobFolder));
    // A link is left alone because setting permissions through it would change the linked target,
    // such as /dev/full; the owner write bit lets a file left read-only be removed.
    if (!QFileInfo(f).isSymLink())
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    f.remove();
}

void TestSettingsFile::Write(const QByteArray& bytes)
{
    QFile f(SettingsFilePath(Job().JobFolder));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // On failure the QVERIFY and QCOMPARE here return only from this helper; the calling test goes
    // on.
    QCOMPARE(f.write(bytes), bytes.size());
}

void TestSettingsFile::path()
{
    Job().JobFolder = u"/home/u/.local/share/ORVANE/Fax/"_qs;
    // The folder and the file name are joined with "/" even when the folder already ends in one.
    QCOMPARE(SettingsFilePath(Job().JobFolder), u"/home/u/.local/share/ORVANE/Fax//phonebook.dat"_qs);
    QCOMPARE(JobFolderFile(Job().JobFolder, u"42Cover"_qs), u"/home/u/.local/share/ORVANE/Fax//42Cover"_qs);
    // No job folder: the current directory, not the file system root.
    Job().JobFolder.clear();
    QCOMPARE(SettingsFilePath(Job().JobFolder), u"phonebook.dat"_qs);
}

void TestSettingsFile::missingFileThenSave()
{
    // A missing file leaves every record byte zero.
    LoadSettingsFile(Job().JobFolder);
    QCOMPARE(RecordBytes(), QByteArray(sizeof(CoverSettings), '\0'));
    // With Remember set to 1, the save writes the record as it is.
    TheCoverSettings().Remember = 1;
    TheCoverSettings().Style = 15;
    StoreFieldText(TheCoverSettings().To, u"Smith"_qs);
    QVERIFY(SaveSettingsFile(Job().JobFolder));
    QVERIFY(m_messages.isEmpty());
    QFile f(SettingsFilePath(Job().JobFolder));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file is the signature followed by the whole record.
    QCOMPARE(bytes.size(), kSettingsFileSize);
    QCOMPARE(bytes.left(21), Signature());
    QCOMPARE(bytes.mid(21), RecordBytes());
    // Style 15 at record offset 4, lowest byte first.
    QCOMPARE(bytes.mid(21 + 4, 4), QByteArray("\x0f\0\0\0", 4));
    // The To text starts at record offset 12 and ends with its NUL.
    QCOMPARE(bytes.mid(21 + 12, 6), QByteArray("Smith\0", 6));
}

void TestSettingsFile::loadComplete()
{
    const QByteArray record = Pattern(sizeof(CoverSettings));
    Write(Signature() + record);
    LoadSettingsFile(Job().JobFolder);
    QCOMPARE(RecordBytes(), record);
}

void TestSettingsFile::loadVariants_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("record");
    const QByteArray full = Pattern(sizeof(CoverSettings));
    const QByteArray zero(sizeof(CoverSettings), '\0');
    // 21 signature bytes plus 979 record bytes: those 979 bytes load and the rest of the record
    // stays zero.
    QTest::newRow("1000 bytes") << Signature() + full.left(979) << full.left(979) + zero.mid(979);
    // Bytes past the record are ignored.
    QTest::newRow("longer") << Signature() + full + QByteArray(500, 'x') << full;
    QTest::newRow("signature only") << Signature() << zero;
    QByteArray wrong = Signature();
    // One differing signature byte rejects the whole file, and the record stays zero.
    wrong[20] = '1';
    QTest::newRow("last signature character") << wrong + full << zero;
    QByteArray withZero = Signature();
    withZero[5] = '\0';
    QTest::newRow("zero byte in signature") << withZero + full << zero;
    // A file shorter than the signature loads as missing.
    QTest::newRow("short signature") << Signature().left(15) << zero;
    QTest::newRow("empty") << QByteArray() << zero;
}

void TestSettingsFile::loadVariants()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, record);
    Write(file);
    LoadSettingsFile(Job().JobFolder);
    QCOMPARE(RecordBytes(), record);
    // Whatever was there, the save replaces it with a complete file.
    TheCoverSettings().Remember = 1;
    QVERIFY(SaveSettingsFile(Job().JobFolder));
    // Short, long or rejected, the file is rewritten at the full size.
    QCOMPARE(QFileInfo(SettingsFilePath(Job().JobFolder)).size(), qint64(kSettingsFileSize));
}

void TestSettingsFile::rememberZeroSavesZeros()
{
    Write(Signature() + Pattern(sizeof(CoverSettings)));
    LoadSettingsFile(Job().JobFolder);
    // With Remember 0 the save writes zeros in place of the loaded record.
    TheCoverSettings().Remember = 0;
    QVERIFY(SaveSettingsFile(Job().JobFolder));
    QFile f(SettingsFilePath(Job().JobFolder));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), Signature() + QByteArray(sizeof(CoverSettings), '\0'));
}

void TestSettingsFile::readOnlyFile()
{
    const QByteArray original = Signature() + Pattern(sizeof(CoverSettings));
    Write(original);
    QFile::setPermissions(SettingsFilePath(Job().JobFolder), QFile::ReadOwner);
    // When the test runs with rights that ignore file permissions, the file stays writable and the
    // case cannot be shown.
    if (QFileInfo(SettingsFilePath(Job().JobFolder)).isWritable())
        QSKIP("running with rights that ignore file permissions");
    LoadSettingsFile(Job().JobFolder);
    // A file that can be read but not written is not loaded: the record stays zero.
    QCOMPARE(RecordBytes(), QByteArray(sizeof(CoverSettings), '\0'));
    TheCoverSettings().Remember = 1;
    // The save fails and the file keeps its original bytes.
    QVERIFY(!SaveSettingsFile(Job().JobFolder));
    QFile f(SettingsFilePath(Job().JobFolder));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), original);
}

void TestSettingsFile::unwritableFolder()
{
    Job().JobFolder = m_dir.path() + u"/missing/"_qs;
    // The save does not create a missing folder; it reports failure.
    QVERIFY(!SaveSettingsFile(Job().JobFolder));
}

void TestSettingsFile::fullDisk()
{
    if (!QFileInfo::exists(u"/dev/full"_qs))
        QSKIP("no /dev/full here");
    // Writing through this link fails with ENOSPC, so the save must report failure.
    QVERIFY(QFile::link(u"/dev/full"_qs, SettingsFilePath(Job().JobFolder)));
    TheCoverSettings().Remember = 1;
    QVERIFY(!SaveSettingsFile(Job().JobFolder));
}

void TestSettingsFile::pipeCountsAsMissing()
{
    // Read, it would block the start for ever; written, it would wait for a reader.
    if (QProcess::execute(u"mkfifo"_qs, {SettingsFilePath(Job().JobFolder)}) != 0)
        QSKIP("no mkfifo");
    // A named pipe counts as a missing file: the load returns with a zero record.
    LoadSettingsFile(Job().JobFolder);
    QCOMPARE(RecordBytes(), QByteArray(sizeof(CoverSettings), '\0'));
    TheCoverSettings().Remember = 1;
    // The save replaces the pipe with a regular file of the full size.
    QVERIFY(SaveSettingsFile(Job().JobFolder));
    QVERIFY(QFileInfo(SettingsFilePath(Job().JobFolder)).isFile());
    QCOMPARE(QFileInfo(SettingsFilePath(Job().JobFolder)).size(), qint64(kSettingsFileSize));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
