// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the cover dialog on the screen this test runs on (CTest runs it on several
// sizes and scale factors): they open within the screen, every control is inside the window and
// clear of the others, the lists and the preview take what maximising adds, and a window smaller
// than its controls scrolls to each of them.
#include "app/Language.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "cover/CoverSetDlg.h"
#include "cover/PreviewStatic.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"
#include "support/PhoneBookFixture.h"

#include <QGroupBox>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the screen leaves for the client area of a window with this one's frame.
QSize Room(const QWidget& w)
{
    return w.screen()->availableGeometry().size() - (w.frameGeometry().size() - w.size());
}

QString Describe(const QScreen* s)
{
    return QStringLiteral("%1x%2 at %3")
        .arg(s->geometry().width())
        .arg(s->geometry().height())
        .arg(s->devicePixelRatio());
}

// Every shown control lies inside the window, and none overlaps another (a frame and what it
// holds aside). Returns what is wrong, empty when nothing is.
QString CheckControls(const ui::TemplateDialog& dlg)
{
    QStringList faults;
    QList<QPair<int, QRect>> shown;
    for (int id : dlg.ControlIds()) {
        const QWidget* w = dlg.Item(id);
        if (!w || !w->isVisibleTo(&dlg))
            continue;
        const QRect r = w->geometry();
        if (!dlg.rect().contains(r))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                          .arg(id)
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(dlg.width())
                          .arg(dlg.height());
        if (!qobject_cast<const QGroupBox*>(w))
            shown.append({id, r});
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.intersects(shown[j].second))
                faults << QStringLiteral("%1 overlaps %2").arg(shown[i].first).arg(shown[j].first);
    return faults.join(QStringLiteral("; "));
}

bool LoadLanguage(const QString& language)
{
    return resources::LoadBundle(qEnvironmentVariable("DALVENA_DRIVER_DIR") +
                                 QStringLiteral("/3/kvx3300dalvena%1.rcc").arg(language));
}

bool Scrolls(const QWidget& dlg)
{
    for (const QScrollBar* bar : dlg.findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->isVisible())
            return true;
    return false;
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void mainWindow_data();
    void mainWindow();
    void coverDialog_data() { mainWindow_data(); }
    void coverDialog();
    void smallerThanItsControls_data() { mainWindow_data(); }
    void smallerThanItsControls();

private:
    QTemporaryDir m_home;
};

void TestWindowFit::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    qputenv("DALVENA_DEBUG_CHANNEL", m_home.filePath(QStringLiteral("log")).toLocal8Bit());
    SetMessageHandler([](int, int, bool) { return 1; });
    CDalvenaDlg::TopmostIntervalMs = 60000;
    qInfo("screen %s", qPrintable(Describe(QGuiApplication::primaryScreen())));
}

void TestWindowFit::cleanup()
{
    resources::UseBuiltin();
}

void TestWindowFit::mainWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("enus");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Hebrew") << QStringLiteral("he");
}

void TestWindowFit::mainWindow()
{
    QFETCH(QString, language);
    QVERIFY(LoadLanguage(language));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen->availableGeometry();

    CDalvenaDlg dlg(testsupport::Store());
    QVERIFY(dlg.Create());
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Compact at start, within the screen, as high as the template where the screen has room.
    QVERIFY(!dlg.IsExpanded());
    QVERIFY2(avail.contains(dlg.frameGeometry()), qPrintable(Describe(screen)));
    QCOMPARE(dlg.height(), qMin(600, Room(dlg).height()));
    QVERIFY(!dlg.Item(IDC_SPEEDDIAL_LIST)->isVisible()); // the phonebook half is hidden, not cut off
    QCOMPARE(CheckControls(dlg), QString());

    dlg.OnCommand(IDC_EXPAND);
    QTRY_VERIFY2(avail.contains(dlg.frameGeometry()), qPrintable(Describe(screen)));
    QCOMPARE(dlg.size(), QSize(960, 600).boundedTo(Room(dlg)));
    QVERIFY(!Scrolls(dlg));
    QCOMPARE(CheckControls(dlg), QString());
    // The recipients keep the reading side: left, or right in Hebrew.
    const bool hebrew = language == QLatin1String("he");
    QCOMPARE(dlg.Item(IDC_COMPACT_EDGE)->geometry().center().x() < dlg.width() / 2, !hebrew);

    // Maximised, the lists take the room and the buttons keep to their edges.
    const QRect send = dlg.Item(IDC_SEND)->geometry();
    const QSize before = dlg.size();
    const QSize recipients = dlg.RecipientList->size();
    const QSize speedDials = dlg.SpeedDialList->size();
    dlg.showMaximized();
    QTRY_VERIFY(dlg.size() != before || Room(dlg) == before);
    if (dlg.size() != before) {
        const int grownBy = dlg.height() - before.height();
        QCOMPARE(dlg.RecipientList->height(), recipients.height() + grownBy);
        QCOMPARE(dlg.SpeedDialList->size(), speedDials + (dlg.size() - before));
        QCOMPARE(dlg.Item(IDC_SEND)->geometry().bottom(), send.bottom() + grownBy);
        QCOMPARE(CheckControls(dlg), QString());
        // The phonebook hidden and shown again while maximised: the window stays maximised,
        // each form laid out in it, and restoring gives the form in view the size it had.
        const QSize maximised = dlg.size();
        dlg.OnCommand(IDC_EXPAND);
        QVERIFY(!dlg.IsExpanded() && dlg.isMaximized());
        QCOMPARE(dlg.size(), maximised);
        QVERIFY(!dlg.SpeedDialList->isVisible());
        QCOMPARE(CheckControls(dlg), QString());
        dlg.showNormal();
        QTRY_COMPARE(dlg.width(), 430);
        QCOMPARE(dlg.height(), before.height());
        dlg.showMaximized();
        QTRY_VERIFY(dlg.isMaximized() && dlg.size() == maximised);
        dlg.OnCommand(IDC_EXPAND);
        QCOMPARE(dlg.size(), maximised);
        QCOMPARE(CheckControls(dlg), QString());
        dlg.showNormal();
        QTRY_COMPARE(dlg.size(), before);
        QCOMPARE(CheckControls(dlg), QString());
        // Each form kept its own size through it all.
        dlg.OnCommand(IDC_EXPAND);
        QCOMPARE(dlg.size(), QSize(430, before.height()));
        dlg.OnCommand(IDC_EXPAND);
        QCOMPARE(dlg.size(), before);
    }
    dlg.showNormal();
    dlg.EndDialog(ui::IDCANCEL);
}

void TestWindowFit::coverDialog()
{
    QFETCH(QString, language);
    QVERIFY(LoadLanguage(language));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen->availableGeometry();

    CCoverSetDlg dlg;
    QVERIFY(dlg.Create());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTRY_VERIFY2(avail.contains(dlg.frameGeometry()), qPrintable(Describe(screen)));
    QCOMPARE(dlg.size(), QSize(840, 495).boundedTo(Room(dlg)));
    QVERIFY(!Scrolls(dlg));
    QCOMPARE(CheckControls(dlg), QString());
    const QRect frame = dlg.Item(IDC_COVER_PREVIEW)->geometry();
    QVERIFY(frame.contains(dlg.Preview()->geometry()));

    const QSize before = dlg.size();
    const int viewWidth = dlg.Preview()->ViewWidth;
    dlg.showMaximized();
    QTRY_VERIFY(dlg.size() != before || Room(dlg) == before);
    if (dlg.size() != before) {
        QVERIFY(dlg.Preview()->ViewWidth > viewWidth || dlg.Preview()->ViewHeight > frame.height() - 40);
        QCOMPARE(dlg.ControlRect(IDC_COVER_NOTE).height(), 141 + dlg.height() - 495);
        QCOMPARE(CheckControls(dlg), QString());
    }
    dlg.hide();
}

void TestWindowFit::smallerThanItsControls()
{
    QFETCH(QString, language);
    QVERIFY(LoadLanguage(language));
    CDalvenaDlg dlg(testsupport::Store());
    QVERIFY(dlg.Create());
    dlg.OnCommand(IDC_EXPAND);
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCoreApplication::processEvents(); // the window's own check that it fits the screen
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // Smaller than any screen this program meets: the window scrolls, and Tab brings each
    // control into view.
    dlg.setMinimumSize(0, 0);
    dlg.resize(400, 300);
    QTRY_VERIFY(Scrolls(dlg));
    QRect view = dlg.rect();
    for (const QScrollBar* bar : dlg.findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible())
            continue;
        if (bar->orientation() == Qt::Horizontal)
            view.setBottom(bar->geometry().top() - 1);
        else if (bar->geometry().left() == 0)
            view.setLeft(bar->geometry().right() + 1);
        else
            view.setRight(bar->geometry().left() - 1);
    }
    for (int id : {IDC_EXIT, IDC_SEARCH, IDC_MANUAL_NAME, IDC_OPEN_HELP, IDC_READ_PHONEBOOK, IDC_VIEW_ALL}) {
        dlg.Item(id)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY2(view.contains(dlg.Item(id)->geometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3, view %4,%5 %6x%7")
                                    .arg(id)
                                    .arg(dlg.Item(id)->geometry().x())
                                    .arg(dlg.Item(id)->geometry().y())
                                    .arg(view.x())
                                    .arg(view.y())
                                    .arg(view.width())
                                    .arg(view.height())));
    }
    dlg.EndDialog(ui::IDCANCEL);
}

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
