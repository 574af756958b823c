// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The speed-dial list with a full phonebook (200 entries, 10 groups of 99 members): the fills, the
// search refill and the sort, against inserting the same rows with no logic around them.
#include "BenchMain.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "controls/VxEdit.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"

#include <QTemporaryDir>
#include <memory>

namespace {

// Members are destroyed after the destructor body in reverse order (dlg, then store, then home),
// so the dialog never outlives the store it was given nor the directory its environment points at.
struct Window
{
    QTemporaryDir home;
    PhoneBookStore store;
    std::unique_ptr<CDalvenaDlg> dlg;

    Window()
    {
        // Both variables point into the temporary directory before the dialog exists, so anything
        // read or written through them stays out of the real home.
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        qputenv("DALVENA_DEBUG_CHANNEL", home.filePath(QStringLiteral("log")).toLocal8Bit());
        // Every message the program would show is answered at once with 1, so no benchmark waits
        // for input.
        SetMessageHandler([](int, int, bool) { return 1; });
        PhoneBookStore& s = store;
        for (int i = 1; i <= 200; ++i)
            s.AddEntry(i, QStringLiteral("Contact %1 Example").arg(i),
                       QStringLiteral("+49 30 %1").arg(i * 7919));
        for (int g = 1; g <= 10; ++g) {
            s.CreateGroup(QStringLiteral("Group %1").arg(g));
            for (int m = 0; m < 99; ++m)
                s.SetGroupMembership(QStringLiteral("Group %1").arg(g), 1 + (g * 13 + m) % 200, true);
        }
        dlg = std::make_unique<CDalvenaDlg>(store);
        dlg->Create();
        dlg->SetLoaded();
        dlg->RefillGroupFilter();
    }
    ~Window() { dlg->Destroy(); }
};

Window& W()
{
    // One window per process, built on first use and shared by all benchmarks: the build is not
    // timed, and state one benchmark leaves (the search text, the sort) is what the next one
    // starts from.
    static Window w;
    return w;
}

void BM_FillAllEntries(benchmark::State& state)
{
    CDalvenaDlg& dlg = *W().dlg;
    for (auto _ : state)
        dlg.FillAllEntries();
    state.counters["rows"] = dlg.SpeedDialList->GetItemCount();
}
BENCHMARK(BM_FillAllEntries)->Unit(benchmark::kMillisecond);

void BM_FillAllGroups(benchmark::State& state)
{
    CDalvenaDlg& dlg = *W().dlg;
    for (auto _ : state)
        dlg.FillGroup(0);
    state.counters["rows"] = dlg.SpeedDialList->GetItemCount();
}
BENCHMARK(BM_FillAllGroups)->Unit(benchmark::kMillisecond);

void BM_SearchRefill(benchmark::State& state)
{
    CDalvenaDlg& dlg = *W().dlg;
    // Set once; every IDC_SEARCH command refills the list from this text.
    dlg.SearchEdit->setText(QStringLiteral("contact 1"));
    for (auto _ : state)
        dlg.OnCommand(IDC_SEARCH);
    state.counters["rows"] = dlg.SpeedDialList->GetItemCount();
}
BENCHMARK(BM_SearchRefill)->Unit(benchmark::kMillisecond);

void BM_SortColumn(benchmark::State& state)
{
    CDalvenaDlg& dlg = *W().dlg;
    dlg.FillGroup(0); // the largest view: 1190 rows
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state)
        emit dlg.SpeedDialList->HeaderItemClicked(column, Qt::LeftButton);
    state.counters["rows"] = dlg.SpeedDialList->GetItemCount();
}
BENCHMARK(BM_SortColumn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The floor: the same rows inserted into the same list view with nothing computed.
void BM_BareInsert(benchmark::State& state)
{
    CDalvenaDlg& dlg = *W().dlg;
    const int rows = static_cast<int>(state.range(0));
    QList<QStringList> texts;
    for (int i = 0; i < rows; ++i)
        texts << QStringList{QString::number(i + 1), QStringLiteral("Contact %1 Example").arg(i),
                             QStringLiteral("+49 30 %1").arg(i * 7919), QStringLiteral("Group 3")};
    for (auto _ : state) {
        // Updates are off during the refill, so the view is not repainted for each appended row.
        dlg.SpeedDialList->setUpdatesEnabled(false);
        dlg.SpeedDialList->DeleteAllItems();
        for (const QStringList& t : texts)
            dlg.SpeedDialList->AppendRow(t);
        dlg.SpeedDialList->setUpdatesEnabled(true);
    }
}
// 200 is every entry, 990 is 10 groups of 99, and 111 is how many "Contact N Example" names
// contain "contact 1" when case is ignored (N = 1, 10 to 19, 100 to 199).
BENCHMARK(BM_BareInsert)->Arg(111)->Arg(200)->Arg(990)->Unit(benchmark::kMillisecond);

} // namespace

DALVENA_BENCHMARK_QT_MAIN()
