// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

inline constexpr int kJobNumberSlot = 32;

/// The bytes of a submitted job's information file: signature, count, 32-byte number slots,
/// cover flag and the 32-byte cover file name field.
[[nodiscard]] QByteArray BuildJobInfo(const QList<QByteArray>& numbers, bool cover,
                                      const QByteArray& coverName);

/// "%dINFO" and "%dCover" of a job number.
[[nodiscard]] QString JobInfoFileName(long jobNumber);
[[nodiscard]] QString CoverFileName(long jobNumber);
/// The folder and the name joined as "%s%s" (an empty folder leaves the bare name).
[[nodiscard]] QString JobFilePath(const QString& folder, const QString& name);

/// The empty answer of a cancelled job: logs the path, creates the file with length 0 and logs
/// "WriteNullFileToUI: TRUE" or "WriteNullFileToUI: FALSE".
void WriteNullFileToUI(const QString& folder, long jobNumber);
