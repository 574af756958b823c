#include "platform/Fonts.h"

#include <QFile>
#include <fontconfig/fontconfig.h>

namespace platform {

bool InstallFontAliases(const QString& confPath)
{
    if (confPath.isEmpty() || !QFile::exists(confPath))
        return false;
    FcConfig* config = FcConfigGetCurrent();
    if (!config)
        return false;
    const QByteArray path = QFile::encodeName(confPath);
    return FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.constData()), FcTrue) == FcTrue;
}

QString MatchFontFamily(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString matched;
    FcChar8* value = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch)
        matched = QString::fromUtf8(reinterpret_cast<const char*>(value));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return matched;
}

} // namespace platform
