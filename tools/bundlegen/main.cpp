// Builds the content of one language bundle: strings.json, templates.json, meta.json,
// icon128.png and a .qrc listing them, from the shared dialog templates and a Qt Linguist file.
//
// bundlegen <dialogs.json> <translation.ts> <layout-override.json|-> <language> <direction> <outdir>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

QHash<QString, QString> ReadTs(const QString& path, QString* error)
{
    QHash<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&f);
    QString id, source, translation;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QStringLiteral("id")).toString();
                source.clear();
                translation.clear();
                unfinished = false;
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                unfinished = type == QLatin1String("unfinished") || type == QLatin1String("obsolete") ||
                             type == QLatin1String("vanished");
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (!id.isEmpty())
                out.insert(id, (!unfinished && !translation.isEmpty()) ? translation : source);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

QJsonObject ReadJson(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return {};
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError)
        *error = path + QStringLiteral(": ") + pe.errorString();
    return doc.object();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Icon 128: a fax machine with a page, drawn once at build time.
QImage DrawIcon()
{
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::white);
    p.drawRect(18, 6, 28, 30); // page
    p.setPen(QPen(QColor(90, 90, 90), 2));
    for (int y = 14; y <= 28; y += 5)
        p.drawLine(23, y, 41, y);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(52, 101, 164));
    p.drawRoundedRect(6, 30, 52, 26, 5, 5); // body
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(14, 36, 24, 8); // display
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(45 + (i % 3) * 0.0, 38 + i * 6), 2.2, 2.2);
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fprintf(stderr, "usage: bundlegen dialogs.json translation.ts override.json|- language ltr|rtl outdir\n");
        return 2;
    }
    QString error;
    const QJsonObject dialogs = ReadJson(args[1], &error);
    const QHash<QString, QString> ts = ReadTs(args[2], &error);
    QJsonObject overrides;
    if (args[3] != QLatin1String("-") && QFile::exists(args[3]))
        overrides = ReadJson(args[3], &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bundlegen: %s\n", qPrintable(error));
        return 1;
    }
    const QString outDir = args[6];
    QDir().mkpath(outDir + QStringLiteral("/dalvena"));

    // Strings: every IDS_<n> message of the translation file.
    QJsonObject strings;
    for (auto it = ts.begin(); it != ts.end(); ++it)
        if (it.key().startsWith(QLatin1String("IDS_")))
            strings.insert(it.key().mid(4), it.value());

    // Templates: the shared layout, labels replaced by the translation (DLG_<t>_CAPTION,
    // DLG_<t>_<control>) and geometry patched by the language's override file.
    QJsonObject templates;
    const QJsonObject all = dialogs.value(QStringLiteral("templates")).toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        QJsonObject t = it.value().toObject();
        const QString tid = it.key();
        const QJsonObject patch = overrides.value(tid).toObject();
        const QString capKey = QStringLiteral("DLG_%1_CAPTION").arg(tid);
        if (ts.contains(capKey))
            t.insert(QStringLiteral("caption"), ts.value(capKey));
        for (const char* k : {"width", "height"})
            if (patch.contains(QLatin1String(k)))
                t.insert(QLatin1String(k), patch.value(QLatin1String(k)));
        const QJsonObject ctlPatch = patch.value(QStringLiteral("controls")).toObject();
        QJsonArray controls;
        for (const QJsonValue cv : t.value(QStringLiteral("controls")).toArray()) {
            QJsonObject c = cv.toObject();
            const QString cid = QString::number(c.value(QStringLiteral("id")).toInt());
            const QString key = QStringLiteral("DLG_%1_%2").arg(tid, cid);
            if (ts.contains(key))
                c.insert(QStringLiteral("text"), ts.value(key));
            const QJsonObject cp = ctlPatch.value(cid).toObject();
            for (auto p = cp.begin(); p != cp.end(); ++p)
                c.insert(p.key(), p.value());
            controls.append(c);
        }
        t.insert(QStringLiteral("controls"), controls);
        templates.insert(tid, t);
    }

    QJsonObject meta;
    meta.insert(QStringLiteral("language"), args[4]);
    meta.insert(QStringLiteral("direction"), args[5]);
    const QJsonObject fonts = dialogs.value(QStringLiteral("font")).toObject();
    meta.insert(QStringLiteral("fontFamily"), fonts.value(QStringLiteral("family")).toString(QStringLiteral("DejaVu Sans")));
    meta.insert(QStringLiteral("fontPixelSize"), fonts.value(QStringLiteral("pixelSize")).toInt(12));

    const QString d = outDir + QStringLiteral("/dalvena/");
    bool ok = WriteFile(d + QStringLiteral("strings.json"), QJsonDocument(strings).toJson(QJsonDocument::Compact));
    ok = ok && WriteFile(d + QStringLiteral("templates.json"), QJsonDocument(templates).toJson(QJsonDocument::Compact));
    ok = ok && WriteFile(d + QStringLiteral("meta.json"), QJsonDocument(meta).toJson(QJsonDocument::Compact));
    ok = ok && DrawIcon().save(d + QStringLiteral("icon128.png"), "PNG");
    const QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">\n"
                           "<file>dalvena/strings.json</file>\n<file>dalvena/templates.json</file>\n"
                           "<file>dalvena/meta.json</file>\n<file>dalvena/icon128.png</file>\n"
                           "</qresource></RCC>\n";
    ok = ok && WriteFile(outDir + QStringLiteral("/bundle.qrc"), qrc);
    if (!ok) {
        std::fprintf(stderr, "bundlegen: cannot write into %s\n", qPrintable(outDir));
        return 1;
    }
    return 0;
}
