// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "job/JobInfoReader.h"
#include "job/JobInfoFile.h"

#include <QFile>

namespace {

// Returns the bytes before the first zero, or the whole field when it has none, as with a number
// filling all 32 bytes.
QByteArray FieldText(QByteArrayView field)
{
    const qsizetype end = field.indexOf('\0');
    return (end < 0 ? field : field.first(end)).toByteArray();
}

} // namespace

bool ReadJobInfo(const QByteArray& bytes, JobInfo& info, QString& error)
{
    // Reset first, so nothing from an earlier call remains in info or error.
    info = JobInfo{};
    error.clear();
    // An empty file, as WriteNullFileToUI writes, means the job was cancelled; this is not an
    // error.
    if (bytes.isEmpty()) {
        info.Cancelled = true;
        return true;
    }
    const QByteArrayView all(bytes);
    if (bytes.size() < kJobInfoSignature.size() || all.first(kJobInfoSignature.size()) != kJobInfoSignature) {
        error = QStringLiteral("wrong signature");
        return false;
    }
    if (bytes.size() < kJobInfoHead) {
        error = QStringLiteral("no number count after the signature");
        return false;
    }
    // The count is read as unsigned, giving 0 to 255 numbers.
    const qsizetype count = static_cast<unsigned char>(bytes[kJobInfoSignature.size()]);
    // The size must match exactly: with a 20-byte signature the head is 21 bytes, so 2 numbers
    // need 21 + 64 + 1 + 32 = 118 bytes.
    const qsizetype expected = kJobInfoHead + kJobNumberSlot * count + 1 + kJobCoverNameField;
    if (bytes.size() != expected) {
        error = QStringLiteral("%1 bytes, but %2 numbers need %3").arg(bytes.size()).arg(count).arg(expected);
        return false;
    }
    for (qsizetype i = 0; i < count; ++i)
        info.Numbers.append(FieldText(all.sliced(kJobInfoHead + kJobNumberSlot * i, kJobNumberSlot)));
    const qsizetype flagAt = kJobInfoHead + kJobNumberSlot * count;
    const int flag = static_cast<unsigned char>(bytes[flagAt]);
    // Any flag byte other than 0 or 1 is refused.
    if (flag > 1) {
        error = QStringLiteral("cover flag %1 (not 0 or 1)").arg(flag);
        return false;
    }
    info.Cover = flag == 1;
    info.CoverName = FieldText(all.sliced(flagAt + 1, kJobCoverNameField));
    if (info.Cover && info.CoverName.isEmpty()) {
        error = QStringLiteral("cover flag set without a cover file name");
        return false;
    }
    // The driver joins the name to the job folder: a path in it would lead elsewhere.
    if (info.CoverName.contains('/') || info.CoverName.contains('\\') || info.CoverName == "." ||
        info.CoverName == "..") {
        error = QStringLiteral("cover file name is not a plain file name");
        return false;
    }
    // Together with the check above, this makes the cover flag and the cover name agree both ways.
    if (!info.Cover && !info.CoverName.isEmpty()) {
        error = QStringLiteral("cover file name without the cover flag");
        return false;
    }
    return true;
}

bool ReadJobInfoFile(const QString& path, JobInfo& info, QString& error)
{
    QFile f(path);
    // A failed open also resets info, just as ReadJobInfo does on entry, so the caller sees the
    // same empty state either way.
    if (!f.open(QIODevice::ReadOnly)) {
        info = JobInfo{};
        error = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return false;
    }
    return ReadJobInfo(f.readAll(), info, error);
}
