// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/CoverFonts.h"
#include "app/Language.h"
#include "app/Log.h"
#include "cover/CoverFaces.h"
#include "platform/Fonts.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <mutex>

QStringList CoverFontFamilies()
{
    return CoverFaceList();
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

int EmboldenPixels(const QFont& font, const QString& text)
{
    // Only a bold weight is ever emboldened; lighter text skips the layout below.
    if (font.weight() < QFont::Bold || text.isEmpty())
        return 0;
    static QHash<QString, bool> emboldened; // by face family and weight
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        const QString key = family + QLatin1Char('/') + QString::number(font.weight());
        auto it = emboldened.constFind(key);
        if (it == emboldened.constEnd())
            it = emboldened.insert(key, platform::FontEmboldened(family, font.weight()));
        // FreeType's own emboldening strength: a 24th of the pixel size.
        if (*it)
            return qMax(1, font.pixelSize() / 24);
    }
    return 0;
}
