// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program writes is replaced whole or left as it was: a write that fails half-way
// (here: the file size limit, as a full disk would) keeps the old file, leaves no temporary file
// behind and logs the system's reason.
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Log.h"
#include "app/Messages.h"
#include "cover/CoverPage.h"
#include "cover/CoverSettings.h"
#include "cover/SettingsFile.h"
#include "job/JobInfoFile.h"
#include "support/MessageRecorder.h"
#include "support/ModalDriver.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using testsupport::ReadAll;

namespace {
using Writer = std::function<bool()>;

// Lowers the file size limit for the current process; writes past it fail with EFBIG.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};
} // namespace

class TestFileWrites : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void deviceTargetIsWrittenInPlace();
    void linkedTargetIsReplaced();
    void pipeWithoutReaderFailsAtOnce();

private:
    QTemporaryDir m_dir;
    QString m_logPath;
    QList<int> m_messages;
};

void TestFileWrites::initTestCase()
{
    QVERIFY(m_dir.isValid());
    LanguageName() = u"English"_qs;
    m_logPath = QDir::tempPath() + u"/dalvena-file-writes-%1.log"_qs.arg(QCoreApplication::applicationPid());
    qputenv("DALVENA_DEBUG_CHANNEL", m_logPath.toLocal8Bit());
}

void TestFileWrites::init()
{
    Job().JobFolder = m_dir.path() + u"/job/"_qs;
    QDir(Job().JobFolder).removeRecursively();
    QVERIFY(QDir().mkpath(Job().JobFolder));
    QFile::remove(m_logPath);
    m_messages.clear();
    testsupport::RecordMessagesWithButtons(m_messages);
}

void TestFileWrites::cleanup()
{
    SetMessageHandler({});
    QFile::remove(m_logPath);
}

void TestFileWrites::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QList<int>>("messages");

    QTest::newRow("settings file") << u"phonebook.dat"_qs << Writer([] {
        TheCoverSettings().Remember = 1;
        return SaveSettingsFile(Job().JobFolder);
    }) << QList<int>{};
    QTest::newRow("job information") << u"42INFO"_qs << Writer([] {
        return SaveFileLogged(JobFolderFile(Job().JobFolder, u"42INFO"_qs),
                              BuildJobInfo(QList<QByteArray>(100, "0123"), false, {}));
    }) << QList<int>{};
    QTest::newRow("export") << u"book.csv"_qs << Writer([] {
        return SaveFileLogged(JobFolderFile(Job().JobFolder, u"book.csv"_qs), QByteArray(8192, 'x'));
    }) << QList<int>{};
    QTest::newRow("cover page") << u"42Cover"_qs << Writer([] {
        CoverPage page;
        page.SetUpPage(0, 1);
        return page.RenderCoverFile(u"42Cover"_qs);
    }) << QList<int>{};
}

void TestFileWrites::failedWriteKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(Writer, write);
    QFETCH(QList<int>, messages);
    const QString path = JobFolderFile(Job().JobFolder, name);
    const QByteArray old("the previous, complete file");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }

    {
        // Above the log lines written meanwhile, below every file written here.
        const FileSizeLimit limit(1024);
        const bool written = write();
        QVERIFY(!written || !messages.isEmpty());
    }
    QCOMPARE(m_messages, messages);
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(Job().JobFolder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    const QString log = QString::fromUtf8(ReadAll(m_logPath));
    QVERIFY2(log.contains(u"cannot write "_qs + path + u": "_qs + QString::fromLocal8Bit(strerror(EFBIG))),
             qPrintable(log));

    // Without the limit the same write replaces the file.
    m_messages.clear();
    QVERIFY(write());
    QVERIFY(m_messages.isEmpty());
    QVERIFY(ReadAll(path).size() > old.size());
    QCOMPARE(QDir(Job().JobFolder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestFileWrites::deviceTargetIsWrittenInPlace()
{
    // Replacing a device node would turn it into a plain file: such a target is written directly
    // and its errors are reported as they are.
    if (!QFileInfo::exists(u"/dev/full"_qs) || !QFileInfo::exists(u"/dev/null"_qs))
        QSKIP("no /dev/full or /dev/null here");
    const QString link = JobFolderFile(Job().JobFolder, u"to-device"_qs);
    QVERIFY(QFile::link(u"/dev/null"_qs, link));
    QVERIFY(SaveFileLogged(link, "bytes"));
    QVERIFY(QFileInfo(u"/dev/null"_qs).isFile() == false);
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(u"/dev/full"_qs, link));
    QVERIFY(!SaveFileLogged(link, "bytes"));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QString::fromUtf8(ReadAll(m_logPath)).contains(QString::fromLocal8Bit(strerror(ENOSPC))));
}

void TestFileWrites::linkedTargetIsReplaced()
{
    // Through a link the file it names is replaced and the link stays, for the synced writer and
    // for the cover page, which is not synced.
    const QString real = JobFolderFile(Job().JobFolder, u"real"_qs);
    const QString link = JobFolderFile(Job().JobFolder, u"42Cover"_qs);
    QVERIFY(SaveFileLogged(real, "old"));
    QVERIFY(QFile::link(real, link));
    QVERIFY(SaveFileLogged(link, "synced"));
    QCOMPARE(ReadAll(real), QByteArray("synced"));
    CoverPage page;
    page.SetUpPage(0, 1);
    QVERIFY(page.RenderCoverFile(u"42Cover"_qs));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadAll(real).size(), qsizetype(page.PageWidth) * page.PageHeight);
    QCOMPARE(QDir(Job().JobFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{u"42Cover"_qs, u"real"_qs}));
}

void TestFileWrites::pipeWithoutReaderFailsAtOnce()
{
    // An export or answer written into a pipe that nobody reads would wait for ever.
    const QString pipe = JobFolderFile(Job().JobFolder, u"pipe"_qs);
    if (mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        QSKIP("no named pipes here");
    QVERIFY(!SaveFileLogged(pipe, "bytes"));
    QVERIFY(QString::fromUtf8(ReadAll(m_logPath)).contains(QString::fromLocal8Bit(strerror(ENXIO))));
}

QTEST_MAIN(TestFileWrites)
#include "test_file_writes.moc"
