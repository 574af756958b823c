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

} // namespace platform
