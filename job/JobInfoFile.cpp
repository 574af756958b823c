// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "job/JobInfoFile.h"
#include "app/JobParams.h"
#include "app/Log.h"

QByteArray BuildJobInfo(const QList<QByteArray>& numbers, bool cover, const QByteArray& coverName)
{
    // The count byte keeps only the low byte, and only that many slots are written, so the count
    // and the slots agree: 300 numbers give n = 44 and the first 44 numbers.
    const int n = static_cast<int>(numbers.size()) & 0xFF;
    QByteArray out;
    out.reserve(kJobInfoHead + kJobNumberSlot * qsizetype{n} + 1 + kJobCoverNameField);
    out.append(kJobInfoSignature);
    out += static_cast<char>(n);
    for (int i = 0; i < n; ++i) {
        QByteArray slot(kJobNumberSlot, '\0');
        const QByteArray& number = numbers[i];
        // A number longer than a slot is cut to 32 bytes with no terminator; a shorter one is
        // zero-padded.
        std::copy_n(number.constData(), qMin<qsizetype>(number.size(), kJobNumberSlot), slot.data());
        out += slot;
    }
    out += static_cast<char>(cover ? 1 : 0);
    QByteArray name(kJobCoverNameField, '\0');
    // The cover name is cut to 31 bytes so the field always ends in a zero; without a cover the
    // field stays all zeros, as ReadJobInfo requires.
    if (cover)
        std::copy_n(coverName.constData(), qMin<qsizetype>(coverName.size(), kJobCoverNameField - 1),
                    name.data());
    out += name;
    return out;
}

QString JobInfoFileName(long jobNumber)
{
    // E.g. job 42 gives "42INFO".
    return QString::number(jobNumber) + QStringLiteral("INFO");
}
QString CoverFileName(long jobNumber)
{
    return QString::number(jobNumber) + QStringLiteral("Cover");
}
QString JobFilePath(const QString& folder, const QString& name)
{
    // A plain concatenation with no separator added, so a non-empty folder must already end in
    // one.
    return folder + name;
}

void WriteNullFileToUI(const QString& folder, long jobNumber)
{
    const QString path = JobFilePath(folder, JobInfoFileName(jobNumber));
    WriteLog(path, kLogPlain);
    // Saving an empty array gives a zero-length file, which ReadJobInfo reads as a cancelled job.
    const bool written = SaveFileLogged(path, QByteArray());
    WriteLog(written ? QStringLiteral("WriteNullFileToUI: TRUE") : QStringLiteral("WriteNullFileToUI: FALSE"),
             kLogPlain);
}
