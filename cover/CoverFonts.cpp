#include "cover/CoverFonts.h"
#include "app/Language.h"
#include "app/Log.h"
#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>
#include <mutex>

QStringList CoverFontFamilies()
{
    return {u"AR PL UMing CN"_qs, u"DejaVu Sans"_qs, u"DejaVu Serif"_qs};
}

void InstallCoverFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QString conf = DriverFilesFolder() + QLatin1String(kFontAliasFile);
        if (!platform::InstallFontAliases(conf))
            WriteLog(u"Font aliases not loaded: "_qs + conf, kLogPlain);
        QFont::insertSubstitutions(QString::fromUtf8("宋体"), CoverFontFamilies());
    });
}
