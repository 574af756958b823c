// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFile>
#include <fontconfig/fontconfig.h>

namespace platform {

bool InstallFontAliases(const QString& confPath)
{
    // A missing file is refused before fontconfig is asked to parse it.
    if (confPath.isEmpty() || !QFile::exists(confPath))
        return false;
    // The current configuration, so later matches in this process see the aliases.
    FcConfig* config = FcConfigGetCurrent();
    if (!config)
        return false;
    const QByteArray path = QFile::encodeName(confPath);
    // FcTrue asks fontconfig to complain about errors in the file; the result says whether it
    // loaded.
    return FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.constData()), FcTrue) == FcTrue;
}

namespace {

// The font fontconfig matches for a family (and a Qt weight, when not 0); null when none.
FcPattern* Match(const QString& family, int weight)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return nullptr;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    // Converts the OpenType weight scale that Qt weights follow into fontconfig's own scale.
    if (weight > 0)
        FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    // FcFontMatch expects a pattern with the configuration's substitutions (such as loaded
    // aliases) and the defaults already applied.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // The query is no longer needed; the returned match belongs to the caller, who destroys it.
    FcPatternDestroy(pattern);
    return match;
}

} // namespace

QString MatchFontFamily(const QString& family)
{
    FcPattern* match = Match(family, 0);
    if (!match)
        return QString();
    QString matched;
    FcChar8* value = nullptr;
    // Index 0 is the matched font's primary family, which differs from the asked one when an alias
    // or fallback applied.
    if (FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch)
        matched = QString::fromUtf8(reinterpret_cast<const char*>(value));
    FcPatternDestroy(match);
    return matched;
}

bool FontEmboldened(const QString& family, int weight)
{
    FcPattern* match = Match(family, weight);
    if (!match)
        return false;
    FcBool embolden = FcFalse;
    // An absent embolden property counts as false, as does a match that sets it false.
    const bool set = FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch;
    FcPatternDestroy(match);
    return set && embolden == FcTrue;
}

} // namespace platform
