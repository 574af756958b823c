// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// job-inspect: reads a job's answer files as the fax driver would and prints them in words.
#include "cover/CoverPage.h"
#include "job/JobInfoFile.h"
#include "job/JobInfoReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

// Each line goes through stdio's buffered stdout, so an error written straight to stderr could
// otherwise appear ahead of lines printed before it.
void Out(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
}
int Fail(const QString& line)
{
    // Flushing first keeps the order of report lines and the error when both streams share a
    // terminal or a file.
    std::fflush(stdout);
    std::fprintf(stderr, "job-inspect: %s\n", line.toLocal8Bit().constData());
    // Returns the exit code, so main can end with `return Fail(...)`.
    return 1;
}

// 8-bit field text as printable ASCII; other bytes as \xNN (the text is in the job's code page).
QString Printable(const QByteArray& text)
{
    QString s;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes 0x20 to 0x7E are kept; any other byte becomes two lowercase hex digits, so a tab
        // reads "\x09" and a byte 0xE9 reads "\xe9".
        if (u >= 0x20 && u < 0x7F)
            s += QLatin1Char(c);
        else
            s += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return s;
}

bool ParseInRange(const QString& text, int low, int high, int& value)
{
    bool ok = false;
    // `value` is written even on failure, e.g. "5" against 0..2 leaves 5 there and returns false;
    // only the return value says whether it can be used.
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

// The paper and resolution pairs whose page has this many bytes.
QString MatchingPages(qsizetype size)
{
    QStringList found;
    // Tries all 12 pairs (paper 0 to 2, resolution 0 to 3) and lists every pair whose page
    // matches, joined with " or ".
    for (int paper = 0; paper <= 2; ++paper)
        for (int mode = 0; mode <= 3; ++mode) {
            const PageSize p = CoverPageSize(paper, mode);
            // The product is taken in qsizetype so large pages are not multiplied in int.
            if (qsizetype(p.width) * p.height == size)
                found << QStringLiteral("--paper %1 --resolution %2").arg(paper).arg(mode);
        }
    return found.isEmpty() ? QStringLiteral("no known page size") : found.join(QStringLiteral(" or "));
}

// Checks the raw cover page and writes it as a PNG when asked; false after reporting a fault.
bool InspectCover(const QString& path, int paper, int mode, const QString& pngPath)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("cover file %1: %2").arg(path, f.errorString()));
        return false;
    }
    const QByteArray pixels = f.readAll();
    const PageSize page = CoverPageSize(paper, mode);
    const qsizetype expected = qsizetype(page.width) * page.height;
    // The file must hold exactly width times height bytes; on a mismatch the message suggests the
    // option pairs that the actual size would fit.
    if (pixels.size() != expected) {
        Fail(QStringLiteral(
                 "cover file %1: %2 bytes, but paper %3 resolution %4 needs %5 x %6 = %7 (the size fits %8)")
                 .arg(path)
                 .arg(pixels.size())
                 .arg(paper)
                 .arg(mode)
                 .arg(page.width)
                 .arg(page.height)
                 .arg(expected)
                 .arg(MatchingPages(pixels.size())));
        return false;
    }
    // Byte 0 counts as black and 255 as white; any other value is counted as grey and reported,
    // but the PNG is still written.
    qsizetype black = 0;
    qsizetype grey = 0;
    for (char c : pixels) {
        if (c == 0)
            ++black;
        else if (static_cast<unsigned char>(c) != 255)
            ++grey;
    }
    Out(QStringLiteral("cover page: %1 x %2 pixels, %3 black").arg(page.width).arg(page.height).arg(black));
    bool ok = true;
    if (grey > 0) {
        Fail(QStringLiteral("cover file %1: bytes neither 0 nor 255: %2").arg(path).arg(grey));
        ok = false;
    }
    if (!pngPath.isEmpty()) {
        // The image uses `pixels` in place, one byte per pixel and `page.width` bytes per row, so
        // `pixels` must live until the save is done.
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), page.width, page.height,
                           page.width, QImage::Format_Grayscale8);
        if (!image.save(pngPath, "PNG")) {
            Fail(QStringLiteral("cannot write %1").arg(pngPath));
            return false;
        }
        Out(QStringLiteral("png: %1").arg(pngPath));
    }
    // False when grey bytes were found, even though the PNG was written.
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows a fax job's answer files as the fax driver reads them."));
    parser.addHelpOption();
    const QCommandLineOption paperOpt(QStringLiteral("paper"),
                                      QStringLiteral("Paper size: 0 A4, 1 Letter, 2 Legal."),
                                      QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption modeOpt(QStringLiteral("resolution"), QStringLiteral("Resolution mode 0 to 3."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption pngOpt(QStringLiteral("png"), QStringLiteral("Write the cover page as a PNG."),
                                    QStringLiteral("file"));
    parser.addOptions({paperOpt, modeOpt, pngOpt});
    parser.addPositionalArgument(QStringLiteral("job-folder"),
                                 QStringLiteral("The folder of the job files."));
    parser.addPositionalArgument(QStringLiteral("job-number"),
                                 QStringLiteral("The job number of the command line."));
    // Ends the program itself on --help or an unknown option.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    int paper = 0;
    int mode = 1;
    bool numberOk = false;
    // The job number is parsed only when exactly two positional arguments were given; anything
    // else leaves numberOk false, and the tool shows the help and exits with 2.
    const long job = args.size() == 2 ? args[1].toLong(&numberOk) : 0;
    // Short-circuit order: paper and resolution are checked only after the job number parsed.
    if (!numberOk || !ParseInRange(parser.value(paperOpt), 0, 2, paper) ||
        !ParseInRange(parser.value(modeOpt), 0, 3, mode)) {
        std::fprintf(stderr, "%s", parser.helpText().toLocal8Bit().constData());
        return 2;
    }

    const QDir folder(args[0]);
    const QString infoPath = folder.filePath(JobInfoFileName(job));
    Out(QStringLiteral("job information file: %1").arg(infoPath));
    JobInfo info;
    QString error;
    // On failure `error` holds the reason and the tool exits with 1.
    if (!ReadJobInfoFile(infoPath, info, error))
        return Fail(error);
    // A cancelled job ends with exit code 0 before any number or cover is read.
    if (info.Cancelled) {
        Out(QStringLiteral("cancelled (empty answer)"));
        return 0;
    }
    // Printed only because ReadJobInfoFile succeeded; nothing is checked here.
    Out(QStringLiteral("signature: ok"));
    Out(QStringLiteral("numbers: %1").arg(info.Numbers.size()));
    for (int i = 0; i < info.Numbers.size(); ++i)
        Out(QStringLiteral("  %1: %2").arg(i + 1).arg(Printable(info.Numbers[i])));
    if (!info.Cover) {
        Out(QStringLiteral("cover: no"));
        return 0;
    }
    Out(QStringLiteral("cover: yes, file %1").arg(Printable(info.CoverName)));
    // The cover name is decoded in the local 8-bit encoding and taken relative to the job folder.
    const QString coverPath = folder.filePath(QString::fromLocal8Bit(info.CoverName));
    // Exit code 1 for any cover fault, including grey bytes.
    return InspectCover(coverPath, paper, mode, parser.value(pngOpt)) ? 0 : 1;
}
