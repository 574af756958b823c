// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/SettingsFile.h"
#include "app/Log.h"
#include "cover/CoverSettings.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

static_assert(sizeof(kSettingsSignature) == kSettingsSignatureSize + 1);
static_assert(kSettingsFileSize == kSettingsSignatureSize + sizeof(CoverSettings));

QString JobFolderFile(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return folder + QLatin1Char('/') + name; // the folder already ends with '/': "//" is harmless
}

QString SettingsFilePath(const QString& folder)
{
    return JobFolderFile(folder, QStringLiteral("phonebook.dat"));
}

void LoadSettingsFile(const QString& folder)
{
    // Anything but a regular file (a pipe would block the start for ever) counts as missing.
    if (!QFileInfo(SettingsFilePath(folder)).isFile())
        return;
    // Opened for update, so a read-only file is not loaded.
    std::FILE* f = std::fopen(QFile::encodeName(SettingsFilePath(folder)).constData(), "r+b");
    if (!f)
        return;
    char signature[256] = {};
    const std::size_t got = std::fread(signature, 1, kSettingsSignatureSize, f);
    if (got != kSettingsSignatureSize || std::strcmp(signature, kSettingsSignature) != 0) {
        std::fclose(f);
        return;
    }
    // A short file leaves the tail of the record at zero; bytes past the record are ignored.
    CoverSettings record{};
    const std::size_t n = std::fread(&record, 1, sizeof record, f);
    Q_UNUSED(n);
    std::fclose(f);
    std::memcpy(&TheCoverSettings(), &record, sizeof record);
}

bool SaveSettingsFile(const QString& folder)
{
    CoverSettings& record = TheCoverSettings();
    if (record.Remember == 0)
        std::memset(&record, 0, sizeof record);
    QByteArray bytes(kSettingsSignature, kSettingsSignatureSize);
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    // A pipe or other special file in the folder is replaced as a missing file would be created
    // (a link to a device is written through, as any file the program writes).
    const QFileInfo existing(SettingsFilePath(folder));
    if (existing.exists() && !existing.isFile() && !existing.isDir() && !existing.isSymLink())
        QFile::remove(SettingsFilePath(folder));
    // Replaced whole: a crash or a full disk keeps the previous settings instead of half a record.
    return SaveFileLogged(SettingsFilePath(folder), bytes);
}
