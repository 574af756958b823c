// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Language.h"
#include "app/ResourceBundle.h"
#include "platform/DebugChannel.h"
#include "platform/Paths.h"
#include "platform/SystemLanguage.h"

#include <initializer_list>

// The process-wide shared values are function-local statics, empty or 0 until assigned.
QString& LanguageName()
{
    static QString name;
    return name;
}

int& HebrewLayout()
{
    static int flag = 0;
    return flag;
}

QString& HelpFilePath()
{
    static QString path;
    return path;
}

namespace {

struct LanguageRow
{
    const char* name;
    const char* suffix;
};

// Language names map to file suffixes. Names that the system table can produce but that are absent
// here (Arabic, Norwegian, Swedish) get the English files.
constexpr LanguageRow kLanguages[] = {
    {"Simplified_Chinese", "zhcn"},
    {"Traditional_Chinese", "zhtw"},
    {"English", "enus"},
    {"Russian", "ru"},
    {"Japanese", "ja"},
    {"French", "fr"},
    {"Italian", "it"},
    {"Spanish", "esmx"},
    {"German", "de"},
    {"Turkish", "tr"},
    {"Polish", "pl"},
    {"Hebrew", "he"},
};

struct SystemRow
{
    std::initializer_list<unsigned> ids;
    const char* name;
};

// Windows language ids map to table names; SystemLanguageName returns the first row containing the
// id, and "English" for any id not listed.
const SystemRow kSystemLanguages[] = {
    {{0x0804, 0x0C04, 0x1004, 0x1404}, "Simplified_Chinese"},
    {{0x0404}, "Traditional_Chinese"},
    {{0x0409, 0x0809, 0x0C09, 0x1009, 0x1409, 0x1809, 0x1C09, 0x2009, 0x2409, 0x2809, 0x2C09, 0x3009, 0x3409,
      0x4009, 0x4409, 0x4809},
     "English"},
    {{0x0419}, "Russian"},
    {{0x0411}, "Japanese"},
    {{0x0401, 0x0801, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001, 0x2401, 0x2801, 0x2C01, 0x3001, 0x3401,
      0x3801, 0x3C01, 0x4001},
     "Arabic"},
    {{0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C, 0x180C}, "French"},
    {{0x0410, 0x0810}, "Italian"},
    {{0x080A, 0x0C0A, 0x100A, 0x140A, 0x180A, 0x1C0A, 0x200A, 0x240A, 0x280A, 0x2C0A, 0x300A, 0x340A, 0x380A,
      0x3C0A, 0x400A, 0x440A, 0x480A, 0x4C0A, 0x500A},
     "Spanish"},
    {{0x0414, 0x0814}, "Norwegian"},
    {{0x041D, 0x081D}, "Swedish"},
    {{0x040D}, "Hebrew"},
    {{0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}, "German"},
    {{0x041F}, "Turkish"},
    {{0x0415}, "Polish"},
};

} // namespace

// "German" gives "kvx3300dalvenade.rcc" and "kvx3300faxde.html"; "Arabic" gives the enus pair.
LanguageFiles FilesForLanguage(const QString& name)
{
    const char* suffix = "enus";
    for (const LanguageRow& row : kLanguages)
        if (name == QLatin1String(row.name))
            suffix = row.suffix;
    const QString s = QLatin1String(suffix);
    return {QStringLiteral("kvx3300dalvena") + s + QStringLiteral(".rcc"),
            QStringLiteral("kvx3300fax") + s + QStringLiteral(".html")};
}

QString ReadLanguageName()
{
    QString value = platform::ReadMachineLanguageValue();
    // The debug channel is written only when the machine supplies a value, so a system-derived
    // language is not logged here.
    if (!value.isEmpty()) {
        platform::DebugChannelWrite(QStringLiteral("Language = "));
        platform::DebugChannelWrite(value);
    }
    return value;
}

QString SystemLanguageName(unsigned langId)
{
    for (const SystemRow& row : kSystemLanguages)
        for (unsigned id : row.ids)
            if (id == langId)
                return QLatin1String(row.name);
    return QStringLiteral("English");
}

QString SystemLanguageName()
{
    return SystemLanguageName(platform::SystemDefaultLangId());
}

QString ChosenLanguageName()
{
    const QString name = ReadLanguageName();
    // A machine value is preferred over the system default language, even when FilesForLanguage
    // does not know it and falls back to English files.
    return name.isEmpty() ? SystemLanguageName() : name;
}

QString DriverFilesFolder()
{
    return platform::PrinterDriverDirectory();
}

int LoadResourceLibrary()
{
    LanguageName() = ChosenLanguageName();
    // HebrewLayout is set before the load and is never reset, so it stays 1 even when the Hebrew
    // bundle fails to load.
    if (LanguageName() == QLatin1String("Hebrew"))
        HebrewLayout() = 1;
    const QString path = DriverFilesFolder() + FilesForLanguage(LanguageName()).library;
    if (resources::LoadBundle(path))
        return 1;
    // On failure the name is cleared, so an empty LanguageName marks that the built-in bundle is
    // in use.
    LanguageName().clear();
    return 0;
}

QString ResolveHelpFile()
{
    // The language is chosen afresh rather than taken from LanguageName, so a help path is still
    // produced after a failed bundle load; the machine value is read and logged again.
    return DriverFilesFolder() + FilesForLanguage(ChosenLanguageName()).help;
}
