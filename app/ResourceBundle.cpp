#include "app/ResourceBundle.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <memory>

const ControlTemplate* DialogTemplate::find(int controlId) const
{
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
    QHash<int, DialogTemplate> templates;
    bool rtl = false;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    int fontPixelSize = 12;
    QByteArray icon;
};

QJsonObject ReadJson(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

std::unique_ptr<Bundle> ReadBundle(const QString& root)
{
    const QJsonObject meta = ReadJson(root + QStringLiteral("/meta.json"));
    if (meta.isEmpty())
        return nullptr;
    auto b = std::make_unique<Bundle>();
    b->rtl = meta.value(QStringLiteral("direction")).toString() == QLatin1String("rtl");
    b->fontFamily = meta.value(QStringLiteral("fontFamily")).toString(b->fontFamily);
    b->fontPixelSize = meta.value(QStringLiteral("fontPixelSize")).toInt(b->fontPixelSize);
    const QJsonObject strings = ReadJson(root + QStringLiteral("/strings.json"));
    for (auto it = strings.begin(); it != strings.end(); ++it)
        b->strings.insert(it.key().toInt(), it.value().toString());
    const QJsonObject templates = ReadJson(root + QStringLiteral("/templates.json"));
    for (auto it = templates.begin(); it != templates.end(); ++it) {
        const QJsonObject t = it.value().toObject();
        DialogTemplate d;
        d.id = it.key().toInt();
        d.caption = t.value(QStringLiteral("caption")).toString();
        d.size = QSize(t.value(QStringLiteral("width")).toInt(), t.value(QStringLiteral("height")).toInt());
        for (const QJsonValue cv : t.value(QStringLiteral("controls")).toArray()) {
            const QJsonObject c = cv.toObject();
            ControlTemplate ct;
            ct.id = c.value(QStringLiteral("id")).toInt();
            ct.kind = c.value(QStringLiteral("kind")).toString();
            const QJsonArray r = c.value(QStringLiteral("rect")).toArray();
            ct.rect = QRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
            ct.text = c.value(QStringLiteral("text")).toString();
            for (const QJsonValue s : c.value(QStringLiteral("styles")).toArray())
                ct.styles << s.toString();
            d.controls << ct;
        }
        b->templates.insert(d.id, d);
    }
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

} // namespace

bool LoadBundle(const QString& path)
{
    State& s = S();
    if (!QFile::exists(path))
        return false;
    if (!QResource::registerResource(path, QStringLiteral("/bundle")))
        return false;
    auto b = ReadBundle(QStringLiteral(":/bundle/dalvena"));
    QResource::unregisterResource(path, QStringLiteral("/bundle"));
    if (!b || b->templates.isEmpty())
        return false;
    s.loaded = std::move(b);
    s.loadedPath = path;
    return true;
}

void UseBuiltin()
{
    S().loaded.reset();
    S().loadedPath.clear();
}

bool BundleLoaded() { return S().loaded != nullptr; }

bool HasString(int id) { return Current().strings.contains(id); }
QString String(int id) { return Current().strings.value(id); }

const DialogTemplate* Template(int id)
{
    const Bundle& b = Current();
    auto it = b.templates.constFind(id);
    return it == b.templates.constEnd() ? nullptr : &it.value();
}

QList<int> TemplateIds() { return Current().templates.keys(); }
QList<int> StringIds() { return Current().strings.keys(); }
bool RightToLeft() { return Current().rtl; }
QString FontFamily() { return Current().fontFamily; }
int FontPixelSize() { return Current().fontPixelSize; }
QByteArray IconPng() { return Current().icon.isEmpty() ? Builtin().icon : Current().icon; }
QString BuiltinString(int id) { return Builtin().strings.value(id); }

const DialogTemplate* BuiltinTemplate(int id)
{
    const Bundle& b = Builtin();
    auto it = b.templates.constFind(id);
    return it == b.templates.constEnd() ? nullptr : &it.value();
}

} // namespace resources
