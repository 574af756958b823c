// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every language bundle against the English one: strings, templates, labels that fit their
// controls in the bundle's font, layout direction; and every language's help file.
#include "app/Help.h"
#include "app/ResourceBundle.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// One test row per language in this order; "enus" is the reference and "he" the only one expected
// to lay out right to left.
const QStringList kLanguages = {QStringLiteral("enus"), QStringLiteral("zhcn"), QStringLiteral("zhtw"),
                                QStringLiteral("ru"),   QStringLiteral("ja"),   QStringLiteral("fr"),
                                QStringLiteral("it"),   QStringLiteral("esmx"), QStringLiteral("de"),
                                QStringLiteral("tr"),   QStringLiteral("pl"),   QStringLiteral("he")};

// Room a label needs beside its text: the box of a check box or radio button, a button's bevel,
// the indent of a frame's title.
constexpr int kIndicatorWidth = 20;
constexpr int kButtonPadding = 8;
constexpr int kFrameTitleIndent = 16;

// Controls of the message dialog placed in code, whatever the template says.
const QHash<int, QHash<int, QSize>> kCodeSizes = {
    {135, {{1062, {85, 30}}, {1017, {85, 30}}}},
};

// Buttons whose label the program sets from a string.
struct CodeLabel
{
    int templateId;
    int controlId;
    int stringId;
};
// Both strings go on the same control of template 102, so each must fit that control and keep its
// mnemonic.
constexpr CodeLabel kCodeLabels[] = {{102, 1027, 103}, {102, 1027, 104}};

QString DriverDir()
{
    // Bundles and help files sit in a "3" folder under the directory named by DALVENA_DRIVER_DIR;
    // when that is unset the path starts at "/3/".
    return qEnvironmentVariable("DALVENA_DRIVER_DIR") + QStringLiteral("/3/");
}

QString BundlePath(const QString& lang)
{
    return DriverDir() + QStringLiteral("kvx3300dalvena%1.rcc").arg(lang);
}

QString HelpPath(const QString& lang)
{
    return DriverDir() + QStringLiteral("kvx3300fax%1.html").arg(lang);
}

struct Snapshot
{
    QMap<int, QString> strings;
    QMap<int, DialogTemplate> templates;
};

Snapshot Take()
{
    // Copies every string and template of whichever bundle is loaded now; each template pointer is
    // dereferenced, so every listed id must resolve.
    Snapshot s;
    for (int id : resources::StringIds())
        s.strings.insert(id, resources::String(id));
    for (int id : resources::TemplateIds())
        s.templates.insert(id, *resources::Template(id));
    return s;
}

QFont BundleFont()
{
    // The bundle's own family and pixel size, so widths are measured in the font the dialogs use.
    QFont f(resources::FontFamily());
    f.setPixelSize(resources::FontPixelSize());
    return f;
}

// Why a label does not fit a control of the given size, or empty text when it fits.
QString Misfit(const QFontMetrics& fm, const ControlTemplate& c, QString text, QSize size)
{
    if (text.isEmpty())
        return {};
    // A mnemonic's ampersand is not shown (its letter is underlined); "&&" shows one.
    static const QRegularExpression ampersand(QStringLiteral("&(.)"));
    // Only the shown characters are measured: "&Save" as "Save", "A&&B" as "A&B".
    text = QString(text).replace(ampersand, QStringLiteral("\\1"));
    const int advance = fm.horizontalAdvance(text);
    int room = size.width();
    // Controls of any other kind return early below and are not measured.
    if (c.kind == QLatin1String("button") || c.kind == QLatin1String("defbutton"))
        room -= kButtonPadding;
    else if (c.kind == QLatin1String("checkbox") || c.kind == QLatin1String("radio"))
        room -= kIndicatorWidth;
    else if (c.kind == QLatin1String("frame"))
        room -= kFrameTitleIndent;
    else if (c.kind != QLatin1String("static"))
        return {};
    // Wrapped static text may take several lines: it is laid out at the control's width in a very
    // tall rectangle, then both the height and width it needs are compared with the control's,
    // e.g. three lines of 15 px need 45 px.
    if (c.kind == QLatin1String("static") && c.hasStyle("wordwrap")) {
        const QRect r = fm.boundingRect(QRect(0, 0, size.width(), 10000), Qt::TextWordWrap, text);
        if (r.height() > size.height() || r.width() > size.width())
            return QStringLiteral("needs %1 x %2 px, has %3 x %4")
                .arg(r.width())
                .arg(r.height())
                .arg(size.width())
                .arg(size.height());
        return {};
    }
    // A button 80 px wide has 72 px for text, so an advance of 75 reports "needs 75 px, has 72".
    if (advance > room)
        return QStringLiteral("needs %1 px, has %2").arg(advance).arg(room);
    if (fm.height() > size.height())
        return QStringLiteral("needs %1 px of height, has %2").arg(fm.height()).arg(size.height());
    return {};
}

} // namespace

// Loads each language bundle in turn and holds it against the English snapshot taken once at
// start; each data function reuses bundle_data, so every check runs once per language.
class TestBundles : public QObject
{
    Q_OBJECT

private:
    // Strings and templates of the English bundle, the reference every other bundle is compared
    // with.
    Snapshot english_;

    static bool load(const QString& lang) { return resources::LoadBundle(BundlePath(lang)); }

private slots:
    void initTestCase()
    {
        QVERIFY(resources::LoadBundle(BundlePath(QStringLiteral("enus"))));
        english_ = Take();
        QVERIFY(!english_.strings.isEmpty());
        QVERIFY(!english_.templates.isEmpty());
    }

    // Runs after each test row, so the next row starts on the built-in resources whatever the last
    // one loaded.
    void cleanup() { resources::UseBuiltin(); }

    void bundle_data()
    {
        QTest::addColumn<QString>("lang");
        for (const QString& l : kLanguages)
            QTest::newRow(qPrintable(l)) << l;
    }

    void bundle()
    {
        QFETCH(QString, lang);
        QVERIFY2(load(lang), qPrintable(BundlePath(lang)));
        const Snapshot s = Take();
        for (auto it = english_.strings.begin(); it != english_.strings.end(); ++it) {
            // value() yields an empty string for an id the bundle lacks, so a missing string and a
            // blank one fail alike.
            const QString text = s.strings.value(it.key());
            QVERIFY2(!text.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("string %1 missing").arg(it.key())));
            // A sentence left in English is an untranslated string; short words may coincide.
            if (lang != QLatin1String("enus") && it.value().count(QLatin1Char(' ')) >= 2)
                QVERIFY2(text != it.value(),
                         qPrintable(QStringLiteral("string %1 is English").arg(it.key())));
        }
        // Each template must list the same controls in the same order with the same ids and kinds,
        // and carry text wherever English does.
        for (auto it = english_.templates.begin(); it != english_.templates.end(); ++it) {
            QVERIFY2(s.templates.contains(it.key()),
                     qPrintable(QStringLiteral("template %1 missing").arg(it.key())));
            const DialogTemplate& t = s.templates[it.key()];
            QVERIFY(!t.caption.isEmpty());
            QCOMPARE(t.controls.size(), it->controls.size());
            for (int i = 0; i < t.controls.size(); ++i) {
                QCOMPARE(t.controls[i].id, it->controls[i].id);
                QCOMPARE(t.controls[i].kind, it->controls[i].kind);
                QCOMPARE(t.controls[i].text.isEmpty(), it->controls[i].text.isEmpty());
            }
        }
        // Only Hebrew may switch the layout to right to left.
        QCOMPARE(resources::RightToLeft(), lang == QLatin1String("he"));
    }

    void csvHeading_data() { bundle_data(); }

    // The import recognises a heading line by its first field, the name column's caption.
    void csvHeading()
    {
        QFETCH(QString, lang);
        QVERIFY2(load(lang), qPrintable(BundlePath(lang)));
        const QString heading = resources::String(IDS_CSV_HEADING);
        QVERIFY(heading.endsWith(QStringLiteral("\r\n")));
        // A heading such as "Name,Fax\r\n" loses its line end and splits into two fields, the
        // first of which must equal the name column's caption.
        const QStringList fields = heading.chopped(2).split(QLatin1Char(','));
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields.first(), resources::String(IDS_COLUMN_NAME));
        QVERIFY(!fields.last().isEmpty());
    }

    void labelsFit_data() { bundle_data(); }

    void labelsFit()
    {
        QFETCH(QString, lang);
        QVERIFY2(load(lang), qPrintable(BundlePath(lang)));
        const QFontMetrics fm(BundleFont());
        QStringList misfits;
        const auto check = [&](int tid, const ControlTemplate& c, const QString& text, QSize size) {
            const QString why = Misfit(fm, c, text, size);
            if (!why.isEmpty())
                misfits << QStringLiteral("%1/%2 \"%3\": %4").arg(tid).arg(c.id).arg(text, why);
        };
        // Controls listed in kCodeSizes are measured at the size the program gives them; for all
        // others the empty inner hash falls back to the template's rect.
        for (int tid : resources::TemplateIds()) {
            const DialogTemplate* t = resources::Template(tid);
            for (const ControlTemplate& c : t->controls)
                check(tid, c, c.text, kCodeSizes.value(tid).value(c.id, c.rect.size()));
        }
        // Strings the program sets on a button are measured against that control's template rect.
        for (const CodeLabel& l : kCodeLabels) {
            const DialogTemplate* t = resources::Template(l.templateId);
            const ControlTemplate* c = t->find(l.controlId);
            QVERIFY(c);
            check(l.templateId, *c, resources::String(l.stringId), c->rect.size());
        }
        // Misfits are collected before failing, so one run lists every label that is too large.
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    void geometry_data() { bundle_data(); }

    // Layout overrides move controls: each must stay inside its dialog and no two labelled
    // controls may cover each other.
    void geometry()
    {
        QFETCH(QString, lang);
        QVERIFY2(load(lang), qPrintable(BundlePath(lang)));
        const auto labelled = [](const ControlTemplate& c) {
            static const QStringList kinds = {QStringLiteral("button"), QStringLiteral("defbutton"),
                                              QStringLiteral("checkbox"), QStringLiteral("radio"),
                                              QStringLiteral("static")};
            return kinds.contains(c.kind);
        };
        for (int tid : resources::TemplateIds()) {
            const DialogTemplate* t = resources::Template(tid);
            // The client area starts at the origin with the template's size; each control must lie
            // wholly inside it.
            const QRect client(QPoint(0, 0), t->size);
            for (const ControlTemplate& c : t->controls) {
                QVERIFY2(client.contains(c.rect),
                         qPrintable(QStringLiteral("%1/%2 outside").arg(tid).arg(c.id)));
                // Only text-bearing kinds take part in the overlap check; frames and other kinds
                // may overlap anything.
                if (!labelled(c))
                    continue;
                for (const ControlTemplate& o : t->controls)
                    if (o.id != c.id && labelled(o))
                        QVERIFY2(
                            !c.rect.intersects(o.rect),
                            qPrintable(QStringLiteral("%1/%2 overlaps %3").arg(tid).arg(c.id).arg(o.id)));
            }
        }
    }

    void mnemonics_data() { bundle_data(); }

    // Every button and label with a word on it has a mnemonic, and no two in one window share
    // one; the texts the program puts on a button keep the template's.
    void mnemonics()
    {
        QFETCH(QString, lang);
        QVERIFY2(load(lang), qPrintable(BundlePath(lang)));
        static const QStringList kinds = {QStringLiteral("button"), QStringLiteral("defbutton"),
                                          QStringLiteral("checkbox"), QStringLiteral("radio"),
                                          QStringLiteral("static")};
        QStringList faults;
        for (int tid : resources::TemplateIds()) {
            QHash<QKeySequence, int> taken;
            for (const ControlTemplate& c : resources::Template(tid)->controls) {
                // Controls without any letter, such as a number or "...", need no mnemonic.
                if (!kinds.contains(c.kind) ||
                    !std::any_of(c.text.begin(), c.text.end(), [](QChar ch) { return ch.isLetter(); }))
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(c.text);
                if (key.isEmpty())
                    faults << QStringLiteral("%1/%2 \"%3\" has none").arg(tid).arg(c.id).arg(c.text);
                else if (taken.contains(key))
                    faults << QStringLiteral("%1/%2 \"%3\" shares %4 with %5")
                                  .arg(tid)
                                  .arg(c.id)
                                  .arg(c.text, key.toString())
                                  .arg(taken.value(key));
                else
                    taken.insert(key, c.id);
            }
        }
        // Text the program puts on a button must give the same mnemonic as the template's text, so
        // the key stays the same whichever string is shown.
        for (const CodeLabel& l : kCodeLabels) {
            const QString text = resources::String(l.stringId);
            const QString templateText = resources::Template(l.templateId)->find(l.controlId)->text;
            if (QKeySequence::mnemonic(text) != QKeySequence::mnemonic(templateText))
                faults << QStringLiteral("string %1 \"%2\" differs from \"%3\"")
                              .arg(l.stringId)
                              .arg(text, templateText);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void help_data() { bundle_data(); }

    void help()
    {
        QFETCH(QString, lang);
        QFile f(HelpPath(lang));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(HelpPath(lang)));
        const QString html = QString::fromUtf8(f.readAll());
        // Four fixed contexts plus the second value of each pair in the help context table;
        // repeats collapse in the set.
        QSet<int> contexts = {kHelpMainWindow, kHelpCoverDialog, kHelpEntryDialog, kHelpGroupDialogs};
        for (int i = 0; i < HelpContextTableSize(); ++i)
            contexts.insert(HelpContextPair(i).second);
        // Each context needs an anchor id="context-N" in the file.
        for (int n : contexts)
            QVERIFY2(html.contains(QStringLiteral("id=\"context-%1\"").arg(n)),
                     qPrintable(QStringLiteral("context %1").arg(n)));
        QVERIFY(html.contains(QStringLiteral("charset=\"utf-8\""), Qt::CaseInsensitive));
        // Only Hebrew help may lay out right to left, matching its bundle.
        const bool rtl = html.contains(QStringLiteral("dir=\"rtl\""));
        QCOMPARE(rtl, lang == QLatin1String("he"));
        // Nothing fetched from elsewhere: the file must work offline beside the bundles.
        QVERIFY(!html.contains(QStringLiteral("src=\"http")));
        QVERIFY(!html.contains(QStringLiteral("<link")));
    }
};

// With QApplication included this creates a widget application, which the font metrics in
// labelsFit need.
QTEST_MAIN(TestBundles)
#include "test_bundles.moc"
