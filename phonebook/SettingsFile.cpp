#include "phonebook/SettingsFile.h"
#include "app/JobParams.h"
#include "app/Messages.h"
#include "cover/CoverSettings.h"
#include "resources/Ids.h"

#include <QFile>
#include <cstdio>
#include <cstring>

static_assert(sizeof(kSettingsSignature) == kSettingsSignatureSize + 1);
static_assert(kSettingsFileSize == kSettingsSignatureSize + sizeof(CoverSettings));

QString JobFolderFile(const QString& name)
{
    const QString& folder = Job().JobFolder;
    if (folder.isEmpty())
        return name;
    return folder + QLatin1Char('/') + name; // the folder already ends with '/': "//" is harmless
}

QString SettingsFilePath()
{
    return JobFolderFile(QStringLiteral("phonebook.dat"));
}

void LoadSettingsFile()
{
    // Opened for update, so a read-only file is not loaded.
    std::FILE* f = std::fopen(QFile::encodeName(SettingsFilePath()).constData(), "r+b");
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

void SaveSettingsFile()
{
    std::FILE* f = std::fopen(QFile::encodeName(SettingsFilePath()).constData(), "w+b");
    if (!f) {
        ShowMessageById(IDS_SETTINGS_NOT_WRITTEN, IDS_FAX, false);
        return;
    }
    CoverSettings& record = TheCoverSettings();
    if (record.Remember == 0)
        std::memset(&record, 0, sizeof record);
    // A write that fails half-way (a full disk) is reported like a file that cannot be created.
    bool ok = std::fwrite(kSettingsSignature, 1, kSettingsSignatureSize, f) == kSettingsSignatureSize;
    ok = std::fwrite(&record, 1, sizeof record, f) == sizeof record && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        ShowMessageById(IDS_SETTINGS_NOT_WRITTEN, IDS_FAX, false);
}
