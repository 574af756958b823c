// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the content of one language bundle: strings.json, templates.json, meta.json and a .qrc
// listing them with the icon, from the shared dialog templates and a Qt Linguist file.
// With --ids it writes instead the header of named string, template and control ids.
//
// bundlegen <dialogs.json> <translation.ts> <layout-override.json|-> <language> <direction>
//           <icon.png> <outdir>
// bundlegen --ids <dialogs.json> <english.ts> <string-names.json> <Ids.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// Generates the files of one language bundle, or the id header, from shared dialog templates and
// Qt Linguist translation files. ReadTs, ReadJson and WriteFile do the I/O; the readers only set
// the error string, which each caller checks once after all its reads. In --ids mode WriteIdHeader
// collects string, template and control names into IdNames tables and writes the header only when
// its bytes differ. IdNames refuses a bad name or a name given two values. Otherwise main builds
// strings.json, templates.json and meta.json under outdir/dalvena, translating captions and labels
// and applying the language's geometry overrides, then writes bundle.qrc listing them and the
// icon.
QHash<QString, QString> ReadTs(const QString& path, QString* error)
{
    QHash<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&f);
    QString id;
    QString source;
    QString translation;
    // Set from the type attribute of a message's translation element and reset at each message's
    // start.
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                // A message without an id attribute leaves id empty and is not stored at its end.
                id = xml.attributes().value(QStringLiteral("id")).toString();
                source.clear();
                translation.clear();
                unfinished = false;
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                // An unfinished, obsolete or vanished translation is not used: the message falls
                // back to its source text, as does one whose translation is empty.
                unfinished = type == QLatin1String("unfinished") || type == QLatin1String("obsolete") ||
                             type == QLatin1String("vanished");
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Example: a message with id IDS_7, source Save and an unfinished translation stores
            // Save under IDS_7.
            if (!id.isEmpty())
                out.insert(id, (!unfinished && !translation.isEmpty()) ? translation : source);
        }
    }
    // The table read so far is still returned; the error set here makes the caller stop.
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
    // A document that is not an object, or failed to parse, yields an empty object.
    return doc.object();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// ---- The id header -----------------------------------------------------------------------------

// Code names each id once; the same name for two values, or two names for a string, is an error.
class IdNames
{
public:
    bool Add(const QString& name, int value, const QString& where, QString* error)
    {
        // Accepts ID, at most one more capital letter, an underscore and then capitals, digits or
        // underscores, such as IDS_READING; IDOK and IDCANCEL are the only names accepted without
        // an underscore.
        static const QRegularExpression valid(QStringLiteral("^ID[A-Z]?_[A-Z0-9_]+$|^IDOK$|^IDCANCEL$"));
        if (!valid.match(name).hasMatch()) {
            *error = where + QStringLiteral(": bad name \"") + name + QStringLiteral("\"");
            return false;
        }
        const auto it = m_values.constFind(name);
        if (it != m_values.constEnd()) {
            // The same name again with the same value is accepted and not listed twice, so a
            // control met in several places needs one id throughout.
            if (*it == value)
                return true;
            *error = where + QStringLiteral(": ") + name + QStringLiteral(" already names ") +
                     QString::number(*it);
            return false;
        }
        // m_values answers lookups and m_order keeps first-seen order, which becomes the order of
        // the header's lines; only names are checked for duplicates, so one value may carry
        // several names.
        m_values.insert(name, value);
        m_order.append(name);
        return true;
    }
    [[nodiscard]] const QStringList& Order() const { return m_order; }
    [[nodiscard]] int Value(const QString& name) const { return m_values.value(name); }

private:
    QHash<QString, int> m_values;
    QStringList m_order;
};

// A comment of one line: control characters spelled out, no trailing backslash to continue it.
QByteArray CommentText(QString text)
{
    // Example: the text A, line feed, B, backslash becomes A\nB with the line feed spelled as two
    // characters and the final backslash dropped, since a backslash ending a // comment would
    // splice the next header line into it.
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // A loop, so several trailing backslashes all go.
    while (text.endsWith(QLatin1Char('\\')))
        text.chop(1);
    return text.toUtf8();
}

int WriteIdHeader(const QStringList& args)
{
    QString error;
    // args[1] is --ids and args[2] to args[5] are dialogs.json, english.ts, string-names.json and
    // the header's path; since the readers only set error, one check after the three reads covers
    // them all.
    const QJsonObject dialogs = ReadJson(args[2], &error);
    const QHash<QString, QString> english = ReadTs(args[3], &error);
    const QJsonObject stringNames = ReadJson(args[4], &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bundlegen: %s\n", qPrintable(error));
        return 1;
    }

    QByteArray out =
        "// Generated by bundlegen from resources/dialogs.json and resources/string-names.json.\n"
        "#pragma once\n";
    // Writes one line per name in IdNames order; a name IDS_X with value 7 and text Save gives:
    // inline constexpr int IDS_X = 7; // Save. A name with no text gets no comment.
    const auto list = [&out](const IdNames& names, const QHash<QString, QString>& comments) {
        for (const QString& n : names.Order()) {
            out += "inline constexpr int " + n.toLatin1() + " = " + QByteArray::number(names.Value(n)) + ";";
            if (!comments.value(n).isEmpty())
                out += " // " + CommentText(comments.value(n));
            out += '\n';
        }
    };

    // Strings: every string of the English table has a name, and every name a string.
    QMap<int, QString> byId;
    // string-names.json maps a decimal id to its name; QMap keeps the ids sorted, so strings
    // appear in ascending number order, and a key that is not a number becomes 0.
    for (auto it = stringNames.begin(); it != stringNames.end(); ++it)
        byId.insert(it.key().toInt(), it.value().toString());
    // Every IDS_ message of the English table must have a name; when several lack one, only one of
    // them is reported.
    for (auto it = english.begin(); it != english.end(); ++it)
        if (it.key().startsWith(QLatin1String("IDS_")) && !byId.contains(it.key().mid(4).toInt()))
            error = QStringLiteral("string %1 has no name in %2").arg(it.key().mid(4), args[4]);
    IdNames strings;
    QHash<QString, QString> texts;
    // Stops at the first error, including one left by the check above.
    for (auto it = byId.begin(); it != byId.end() && error.isEmpty(); ++it) {
        const QString key = QStringLiteral("IDS_%1").arg(it.key());
        // A name is added only when the English table has its string and the name starts with
        // IDS_; that string's English text becomes the header comment.
        if (!english.contains(key))
            error = QStringLiteral("%1 names string %2, which %3 lacks")
                        .arg(args[4], QString::number(it.key()), args[3]);
        else if (!it.value().startsWith(QLatin1String("IDS_")))
            error = args[4] + QStringLiteral(": ") + it.value() + QStringLiteral(" does not start with IDS_");
        else if (strings.Add(it.value(), it.key(), args[4], &error))
            texts.insert(it.value(), english.value(key));
    }

    // Templates and their controls, then the commands that have no control.
    IdNames templates;
    IdNames controls;
    QHash<QString, QString> labels;
    const QJsonObject all = dialogs.value(QStringLiteral("templates")).toObject();
    for (auto it = all.begin(); it != all.end() && error.isEmpty(); ++it) {
        const QJsonObject t = it.value().toObject();
        const QString where = QStringLiteral("template ") + it.key();
        // A template's key in dialogs.json is its numeric id and its name field the id name; this
        // break ends the template loop once the error is set.
        if (!templates.Add(t.value(QStringLiteral("name")).toString(), it.key().toInt(), where, &error))
            break;
        labels.insert(t.value(QStringLiteral("name")).toString(),
                      t.value(QStringLiteral("caption")).toString());
        // Controls keep the order of their array; a control name used in several templates must
        // carry the same id in each.
        for (const QJsonValue cv : t.value(QStringLiteral("controls")).toArray()) {
            const QJsonObject c = cv.toObject();
            const int id = c.value(QStringLiteral("id")).toInt();
            const QString name = c.value(QStringLiteral("name")).toString();
            // This break leaves only the control loop; the outer loop's error check then ends the
            // template loop.
            if (!controls.Add(name, id, where + QStringLiteral(" control ") + QString::number(id), &error))
                break;
            labels.insert(name, c.value(QStringLiteral("text")).toString());
        }
    }
    // Commands are named by their key and join the controls' table; they have no label of their
    // own, so their lines carry a comment only when a template or control of the same name gave
    // one.
    const QJsonObject commands = dialogs.value(QStringLiteral("commands")).toObject();
    for (auto it = commands.begin(); it != commands.end() && error.isEmpty(); ++it)
        controls.Add(it.key(), it.value().toInt(), QStringLiteral("commands"), &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bundlegen: %s\n", qPrintable(error));
        return 1;
    }

    out += "\n// Strings (the English text).\n";
    list(strings, texts);
    out += "\n// Dialog templates (the English caption).\n";
    list(templates, labels);
    out += "\n// Controls (the English label) and commands.\n";
    list(controls, labels);

    // Unchanged content keeps its time stamp, so nothing that includes it is compiled again.
    QFile old(args[5]);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == out)
        return 0;
    // Closed before WriteFile opens the same path for writing.
    old.close();
    // The header's folder may not exist yet, so it is created first.
    QDir().mkpath(QFileInfo(args[5]).absolutePath());
    if (!WriteFile(args[5], out)) {
        std::fprintf(stderr, "bundlegen: cannot write %s\n", qPrintable(args[5]));
        return 1;
    }
    return 0;
}

// Names are for the code only: a bundle is the same with or without them.
QJsonObject WithoutName(QJsonObject o)
{
    o.remove(QStringLiteral("name"));
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Six arguments: the program, --ids and four paths.
    if (args.size() == 6 && args[1] == QLatin1String("--ids"))
        return WriteIdHeader(args);
    // Eight arguments: the program and the seven of the bundle form.
    if (args.size() != 8) {
        std::fprintf(
            stderr,
            "usage: bundlegen dialogs.json translation.ts override.json|- language ltr|rtl icon.png outdir\n"
            "       bundlegen --ids dialogs.json english.ts string-names.json Ids.h\n");
        return 2;
    }
    QString error;
    const QJsonObject dialogs = ReadJson(args[1], &error);
    const QHash<QString, QString> ts = ReadTs(args[2], &error);
    QJsonObject overrides;
    // A missing override file is treated like -: the shared geometry is used unchanged and no
    // error is set.
    if (args[3] != QLatin1String("-") && QFile::exists(args[3]))
        overrides = ReadJson(args[3], &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bundlegen: %s\n", qPrintable(error));
        return 1;
    }
    const QString iconPath = QFileInfo(args[6]).absoluteFilePath();
    const QString& outDir = args[7];
    // The JSON files go under outdir/dalvena so that their paths in bundle.qrc start with
    // dalvena/.
    QDir().mkpath(outDir + QStringLiteral("/dalvena"));

    // Strings: every IDS_<n> message of the translation file.
    QJsonObject strings;
    // Example: a message IDS_42 becomes the key 42 in strings.json; messages with other ids, such
    // as the DLG_ ones, stay out.
    for (auto it = ts.begin(); it != ts.end(); ++it)
        if (it.key().startsWith(QLatin1String("IDS_")))
            strings.insert(it.key().mid(4), it.value());

    // Templates: the shared layout, labels replaced by the translation (DLG_<t>_CAPTION,
    // DLG_<t>_<control>) and geometry patched by the language's override file.
    QJsonObject templates;
    const QJsonObject all = dialogs.value(QStringLiteral("templates")).toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        // Templates and their controls lose their name field: the bundle carries numeric ids only.
        QJsonObject t = WithoutName(it.value().toObject());
        const QString tid = it.key();
        const QJsonObject patch = overrides.value(tid).toObject();
        const QString capKey = QStringLiteral("DLG_%1_CAPTION").arg(tid);
        // A translation replaces the caption only where the Linguist file has the message;
        // otherwise the shared caption stays.
        if (ts.contains(capKey))
            t.insert(QStringLiteral("caption"), ts.value(capKey));
        // Only width and height are taken from the template's patch at this level; its controls
        // entry is applied control by control below.
        for (const char* k : {"width", "height"})
            if (patch.contains(QLatin1String(k)))
                t.insert(QLatin1String(k), patch.value(QLatin1String(k)));
        const QJsonObject ctlPatch = patch.value(QStringLiteral("controls")).toObject();
        QJsonArray controls;
        for (const QJsonValue cv : t.value(QStringLiteral("controls")).toArray()) {
            QJsonObject c = WithoutName(cv.toObject());
            // Controls are matched by their id as a decimal string: control 12 of template 100
            // takes DLG_100_12 for its text and the patch at overrides key 100, controls, 12.
            const QString cid = QString::number(c.value(QStringLiteral("id")).toInt());
            const QString key = QStringLiteral("DLG_%1_%2").arg(tid, cid);
            if (ts.contains(key))
                c.insert(QStringLiteral("text"), ts.value(key));
            const QJsonObject cp = ctlPatch.value(cid).toObject();
            // Every key of a control's patch overwrites the control's own value, applied after the
            // translation, so a patched text replaces the translated one.
            for (auto p = cp.begin(); p != cp.end(); ++p)
                c.insert(p.key(), p.value());
            controls.append(c);
        }
        t.insert(QStringLiteral("controls"), controls);
        templates.insert(tid, t);
    }

    QJsonObject meta;
    meta.insert(QStringLiteral("language"), args[4]);
    // Copied into meta.json as given on the command line.
    meta.insert(QStringLiteral("direction"), args[5]);
    const QJsonObject fonts = dialogs.value(QStringLiteral("font")).toObject();
    // Without a font object in dialogs.json, the bundle names DejaVu Sans at 12 pixels.
    meta.insert(QStringLiteral("fontFamily"),
                fonts.value(QStringLiteral("family")).toString(QStringLiteral("DejaVu Sans")));
    meta.insert(QStringLiteral("fontPixelSize"), fonts.value(QStringLiteral("pixelSize")).toInt(12));

    const QString d = outDir + QStringLiteral("/dalvena/");
    bool ok =
        WriteFile(d + QStringLiteral("strings.json"), QJsonDocument(strings).toJson(QJsonDocument::Compact));
    // Each write runs only while the ones before it succeeded.
    ok = ok && WriteFile(d + QStringLiteral("templates.json"),
                         QJsonDocument(templates).toJson(QJsonDocument::Compact));
    ok = ok && WriteFile(d + QStringLiteral("meta.json"), QJsonDocument(meta).toJson(QJsonDocument::Compact));
    // The icon is rendered once for every bundle; the resource file takes it from where it is.
    if (!QFileInfo(iconPath).isFile()) {
        std::fprintf(stderr, "bundlegen: no icon %s\n", qPrintable(iconPath));
        return 1;
    }
    // The three JSON paths are relative to bundle.qrc in outdir; the icon is listed by its
    // absolute path, HTML-escaped for the XML, under the alias dalvena/icon128.png.
    const QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">\n"
                           "<file>dalvena/strings.json</file>\n<file>dalvena/templates.json</file>\n"
                           "<file>dalvena/meta.json</file>\n<file alias=\"dalvena/icon128.png\">" +
                           iconPath.toHtmlEscaped().toUtf8() + "</file>\n</qresource></RCC>\n";
    ok = ok && WriteFile(outDir + QStringLiteral("/bundle.qrc"), qrc);
    if (!ok) {
        std::fprintf(stderr, "bundlegen: cannot write into %s\n", qPrintable(outDir));
        return 1;
    }
    return 0;
}
