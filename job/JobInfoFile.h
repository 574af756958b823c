// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

/// A job's information file: the signature, a count byte, that many number slots (no terminator
/// needed), the cover flag byte and the cover file name field (always terminated).
inline constexpr QByteArrayView kJobInfoSignature("000000-FAXINFO-00001");
inline constexpr qsizetype kJobInfoHead = kJobInfoSignature.size() + 1;
inline constexpr int kJobNumberSlot = 32;
inline constexpr int kJobCoverNameField = 32;

/// The bytes of a submitted job's information file.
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
