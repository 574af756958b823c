// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

/// A job information file as the fax driver reads it back.
struct JobInfo
{
    /// The empty answer of a cancelled job; nothing else is set.
    bool Cancelled = false;
    /// The fax numbers, each the text of its slot up to the first zero byte.
    QList<QByteArray> Numbers;
    bool Cover = false;
    /// The cover file name field up to its first zero byte (empty without a cover page).
    QByteArray CoverName;
};

/// Parses the bytes of a job information file. An empty file is a cancelled job. False, with the
/// reason in error, for a wrong signature, a length that does not match the number count, a cover
/// flag other than 0 or 1, or a cover file name that is missing or names anything but a file of
/// the job folder.
bool ReadJobInfo(const QByteArray& bytes, JobInfo& info, QString& error);

/// Reads and parses the file; a file that cannot be read is an error too.
bool ReadJobInfoFile(const QString& path, JobInfo& info, QString& error);
