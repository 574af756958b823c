// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ResourceBundle.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <map>
#include <memory>

const ControlTemplate* DialogTemplate::find(int controlId) const
{
    // A linear scan in tab order: the first control with the id wins, and null is returned when
    // none has it.
    for (const ControlTemplate& c : controls)
        if (c.id == controlId)
            return &c;
    return nullptr;
}

namespace resources {
namespace {

struct Bundle
{
    QHash<int, QString> strings;
    // Templates stay JSON until first asked for (on the UI thread): a start needs one of them.
    // Converted ones keep their address (std::map) while callers build from them.
    QJsonObject rawTemplates;
    // This is mutable so const lookups can cache conversions. std::map keeps each element's
    // address across later inserts, so returned pointers stay valid while this bundle lives.
    mutable std::map<int, DialogTemplate> templates;
    bool rtl = false;
    // These defaults apply when meta.json lacks fontFamily or fontPixelSize.
    QString fontFamily = QStringLiteral("DejaVu Sans");
    int fontPixelSize = 12;
    QByteArray icon;
};

QJsonObject ReadJson(const QString& path)
{
    QFile f(path);
    // Yields an empty object when the file cannot be opened, does not parse, or its top level is
    // not an object; callers treat empty as absent.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

DialogTemplate ToTemplate(int id, const QJsonObject& t)
{
    DialogTemplate d;
    d.id = id;
    d.caption = t.value(QStringLiteral("caption")).toString();
    d.size = QSize(t.value(QStringLiteral("width")).toInt(), t.value(QStringLiteral("height")).toInt());
    for (const QJsonValue cv : t.value(QStringLiteral("controls")).toArray()) {
        const QJsonObject c = cv.toObject();
        ControlTemplate ct;
        ct.id = c.value(QStringLiteral("id")).toInt();
        ct.kind = c.value(QStringLiteral("kind")).toString();
        const QJsonArray r = c.value(QStringLiteral("rect")).toArray();
        // A rect array with fewer than four entries yields Undefined values at the missing
        // positions, which become 0.
        ct.rect = QRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
        ct.text = c.value(QStringLiteral("text")).toString();
        for (const QJsonValue s : c.value(QStringLiteral("styles")).toArray())
            ct.styles << s.toString();
        d.controls << ct;
    }
    return d;
}

std::unique_ptr<Bundle> ReadBundle(const QString& root)
{
    const QJsonObject meta = ReadJson(root + QStringLiteral("/meta.json"));
    // Without a meta.json there is no bundle; strings, templates and icon are optional here.
    if (meta.isEmpty())
        return nullptr;
    auto b = std::make_unique<Bundle>();
    b->rtl = meta.value(QStringLiteral("direction")).toString() == QLatin1String("rtl");
    b->fontFamily = meta.value(QStringLiteral("fontFamily")).toString(b->fontFamily);
    b->fontPixelSize = meta.value(QStringLiteral("fontPixelSize")).toInt(b->fontPixelSize);
    const QJsonObject strings = ReadJson(root + QStringLiteral("/strings.json"));
    for (auto it = strings.begin(); it != strings.end(); ++it)
        b->strings.insert(it.key().toInt(), it.value().toString());
    b->rawTemplates = ReadJson(root + QStringLiteral("/templates.json"));
    QFile icon(root + QStringLiteral("/icon128.png"));
    if (icon.open(QIODevice::ReadOnly))
        b->icon = icon.readAll();
    return b;
}

struct State
{
    std::unique_ptr<Bundle> builtin;
    std::unique_ptr<Bundle> loaded;
    QString loadedPath;
};

State& S()
{
    static State s;
    return s;
}

// Read lazily on first use. If the built-in resource is missing, an empty bundle stands in, so
// Current() always has something and String() yields empty text.
const Bundle& Builtin()
{
    State& s = S();
    if (!s.builtin) {
        s.builtin = ReadBundle(QStringLiteral(":/builtin/dalvena"));
        if (!s.builtin)
            s.builtin = std::make_unique<Bundle>();
    }
    return *s.builtin;
}

const Bundle& Current()
{
    State& s = S();
    return s.loaded ? *s.loaded : Builtin();
}

const DialogTemplate* FindTemplate(const Bundle& b, int id)
{
    if (auto it = b.templates.find(id); it != b.templates.end())
        return &it->second;
    const QJsonValue raw = b.rawTemplates.value(QString::number(id));
    if (!raw.isObject())
        return nullptr;
    // The first request converts the JSON and caches it; later requests return the same pointer.
    // An id absent from the JSON, or not an object there, gives null.
    return &b.templates.emplace(id, ToTemplate(id, raw.toObject())).first->second;
}

} // namespace

bool LoadBundle(const QString& path)
{
    State& s = S();
    if (!QFile::exists(path))
        return false;
    // The rcc is mounted under /bundle only while it is read; the read copies everything into the
    // Bundle, so unmounting right after is fine.
    if (!QResource::registerResource(path, QStringLiteral("/bundle")))
        return false;
    auto b = ReadBundle(QStringLiteral(":/bundle/dalvena"));
    QResource::unregisterResource(path, QStringLiteral("/bundle"));
    // A file without templates is rejected. On any failure the current bundle, loaded or built-in,
    // stays in place.
    if (!b || b->rawTemplates.isEmpty())
        return false;
    s.loaded = std::move(b);
    s.loadedPath = path;
    return true;
}

void UseBuiltin()
{
    // Template pointers obtained from the loaded bundle point into it and end with it here, or
    // when another LoadBundle replaces it.
    S().loaded.reset();
    S().loadedPath.clear();
}

bool BundleLoaded()
{
    return S().loaded != nullptr;
}

bool HasString(int id)
{
    return Current().strings.contains(id);
}
QString String(int id)
{
    return Current().strings.value(id);
}

const DialogTemplate* Template(int id)
{
    return FindTemplate(Current(), id);
}

QList<int> TemplateIds()
{
    QList<int> ids;
    // Lists every template key in the JSON, including templates not yet converted.
    for (const QString& key : Current().rawTemplates.keys())
        ids << key.toInt();
    return ids;
}
QList<int> StringIds()
{
    return Current().strings.keys();
}
bool RightToLeft()
{
    return Current().rtl;
}
QString FontFamily()
{
    return Current().fontFamily;
}
int FontPixelSize()
{
    return Current().fontPixelSize;
}
QByteArray IconPng()
{
    // A loaded bundle without icon128.png falls back to the built-in icon.
    return Current().icon.isEmpty() ? Builtin().icon : Current().icon;
}
QString BuiltinString(int id)
{
    // Reads the built-in strings whatever bundle is current, for messages shown before any load.
    return Builtin().strings.value(id);
}

const DialogTemplate* BuiltinTemplate(int id)
{
    return FindTemplate(Builtin(), id);
}

} // namespace resources
