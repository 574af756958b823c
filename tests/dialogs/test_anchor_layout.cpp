// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Anchored controls of resizable dialogs: where they go as the window grows or shrinks, and how
// far the templates let it shrink.
#include "app/ResourceBundle.h"
#include "dialogs/AnchorLayout.h"
#include "resources/Ids.h"

#include <QTest>

using namespace anchors;

Q_DECLARE_METATYPE(anchors::Control)

class TestAnchorLayout : public QObject
{
    Q_OBJECT
private slots:
    void place_data();
    void place();
    void coverTemplate_data();
    void coverTemplate();
    void minimumSize_data();
    void minimumSize();
};

void TestAnchorLayout::place_data()
{
    QTest::addColumn<QString>("styles");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("rect");
    // Designed at (100, 50, 40, 20) for a 300 x 200 client area.
    QTest::newRow("no anchors named: left and top") << "" << QSize(400, 260) << QRect(100, 50, 40, 20);
    QTest::newRow("all four edges stretch") << "anchor-ltrb" << QSize(400, 260) << QRect(100, 50, 140, 80);
    QTest::newRow("right and bottom move") << "anchor-rb" << QSize(400, 260) << QRect(200, 110, 40, 20);
    QTest::newRow("neither side: stays in the middle")
        << "anchor-t" << QSize(400, 200) << QRect(150, 50, 40, 20);
    QTest::newRow("middle, odd shrink keeps the width")
        << "anchor-t" << QSize(297, 200) << QRect(98, 50, 40, 20);
    QTest::newRow("stretching shrinks") << "anchor-ltrb" << QSize(280, 190) << QRect(100, 50, 20, 10);
    QTest::newRow("stretched past nothing") << "anchor-ltrb" << QSize(200, 100) << QRect(100, 50, 0, 0);
}

void TestAnchorLayout::place()
{
    QFETCH(QString, styles);
    QFETCH(QSize, size);
    QFETCH(QRect, rect);
    const unsigned edges = FromStyles(styles.isEmpty() ? QStringList{u"hidden"_qs} : QStringList{styles});
    QCOMPARE(Place(QRect(100, 50, 40, 20), edges, QSize(300, 200), size), rect);
}

void TestAnchorLayout::coverTemplate_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("rect");
    // Growing, the preview, the note and the fields' frame take the room; the rest moves along.
    QTest::newRow("note 1000x700") << QSize(1000, 700) << int(IDC_COVER_NOTE) << QRect(664, 257, 293, 346);
    QTest::newRow("OK 1000x700") << QSize(1000, 700) << int(IDOK) << QRect(767, 654, 85, 25);
    QTest::newRow("preview 1000x700")
        << QSize(1000, 700) << int(IDC_COVER_PREVIEW) << QRect(21, 11, 531, 665);
    QTest::newRow("box 1000x700") << QSize(1000, 700) << int(IDC_COVER_REMEMBER) << QRect(587, 626, 360, 16);
    QTest::newRow("style at 1000x700") << QSize(1000, 700) << int(IDC_COVER_STYLE) << QRect(664, 29, 293, 21);
    QTest::newRow("cancel at the template size")
        << QSize(840, 495) << int(IDCANCEL) << QRect(712, 449, 85, 25);
    // Smaller than the template, the same controls give up room.
    QTest::newRow("preview at 700x470")
        << QSize(700, 470) << int(IDC_COVER_PREVIEW) << QRect(21, 11, 231, 435);
    QTest::newRow("note at 700x470") << QSize(700, 470) << int(IDC_COVER_NOTE) << QRect(364, 257, 293, 116);
}

void TestAnchorLayout::coverTemplate()
{
    QFETCH(QSize, size);
    QFETCH(int, id);
    QFETCH(QRect, rect);
    const DialogTemplate* t = resources::BuiltinTemplate(IDD_COVER_SET);
    QVERIFY(t);
    const ControlTemplate* c = t->find(id);
    QVERIFY(c);
    QCOMPARE(Place(c->rect, FromStyles(c->styles), t->size, size), rect);
}

void TestAnchorLayout::minimumSize_data()
{
    QTest::addColumn<QList<Control>>("controls");
    QTest::addColumn<QSize>("minimum");
    const QSize reference(300, 200);
    // A list that stretches keeps 96 pixels; a button below it moves up with the bottom edge.
    QTest::newRow("stretching list") << QList<Control>{{QRect(10, 10, 280, 150), Left | Top | Right | Bottom},
                                                       {QRect(10, 170, 80, 20), Left | Bottom}}
                                     << QSize(300 - (280 - 96), 200 - (150 - 96));
    // Two buttons on one line, the second anchored right: they may close up to the small gap.
    // Below the lowest top-anchored control the client may go.
    QTest::newRow("buttons closing up")
        << QList<Control>{{QRect(10, 10, 100, 20), Left | Top}, {QRect(130, 10, 100, 20), Right | Top}}
        << QSize(300 - 18, 30);
    // Buttons on different lines never meet; the right one stops at the client's left edge.
    QTest::newRow("different lines") << QList<Control>{{QRect(10, 10, 100, 20), Left | Top},
                                                       {QRect(130, 40, 100, 20), Right | Top}}
                                     << QSize(300 - 130, 60);
    // A frame keeps what it holds inside: the button stops short of the frame's left edge.
    QTest::newRow("frame holds a right-anchored button")
        << QList<Control>{{QRect(10, 10, 280, 180), Left | Top | Right | Bottom},
                          {QRect(30, 20, 80, 20), Right | Top}}
        << QSize(300 - 18, 200 - (180 - 96));
    // A control that touches the right edge and does not move: no narrower than the template.
    QTest::newRow("fixed at the right edge")
        << QList<Control>{{QRect(200, 10, 100, 20), Left | Top}} << QSize(reference.width(), 30);
}

void TestAnchorLayout::minimumSize()
{
    QFETCH(QList<Control>, controls);
    QFETCH(QSize, minimum);
    QCOMPARE(MinimumSize(controls, QSize(300, 200)), minimum);
}

QTEST_GUILESS_MAIN(TestAnchorLayout)
#include "test_anchor_layout.moc"
