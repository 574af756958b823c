// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cover page speed: the cover file for every page geometry (against filling and writing the same
// bytes), one preview paint at the largest page (against one copy of the page), and a drag.
#include "app/JobParams.h"
#include "cover/CoverLayout.h"
#include "cover/CoverPage.h"
#include "cover/CoverSettings.h"
#include "cover/PreviewStatic.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// Every text at its limit: 128 characters in the three fields, 750 in the note.
void FillToLimits(CoverPage& page, int style)
{
    page.Style = style;
    page.Language = 5;
    QString word = QStringLiteral("Quarterly ");
    page.ToText = word.repeated(13).left(128);
    page.FromText = page.ToText;
    page.SubjectText = page.ToText;
    page.DateText = QStringLiteral("03/05/2024");
    page.NoteText = QStringLiteral("Please find the figures attached. ").repeated(23).left(750);
}

void RenderCoverFile(benchmark::State& state)
{
    const int paper = static_cast<int>(state.range(0));
    const int mode = static_cast<int>(state.range(1));
    Job().JobFolder = Dir().path() + QLatin1Char('/');
    CoverPage page;
    page.SetUpPage(paper, mode);
    FillToLimits(page, Lined);
    for (auto _ : state)
        benchmark::DoNotOptimize(page.RenderCoverFile(QStringLiteral("1Cover")));
    state.SetBytesProcessed(state.iterations() * page.PageWidth * page.PageHeight);
}

// The floor: fill the same number of bytes with white and write them to the same file.
void FillAndWrite(benchmark::State& state)
{
    const PageSize size = CoverPageSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QString path = Dir().filePath(QStringLiteral("1Plain"));
    std::vector<char> bytes(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    for (auto _ : state) {
        std::memset(bytes.data(), 255, bytes.size());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("cannot write");
        benchmark::DoNotOptimize(f.write(bytes.data(), static_cast<qint64>(bytes.size())));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void PageGeometries(benchmark::internal::Benchmark* b)
{
    for (int paper = 0; paper < 3; ++paper)
        for (int mode = 0; mode < 4; ++mode)
            b->Args({paper, mode});
}

// The preview at the largest page (Legal, mode 3) in the dialog's smallest preview area.
struct LargestPreview
{
    LargestPreview()
    {
        Job().PaperSize = 2;
        Job().ResolutionMode = 3;
        preview = std::make_unique<CPreviewStatic>();
        FillToLimits(*preview, Lined);
        const QRect r = CoverPreviewRect(QRect(21, 11, 371, 460), 2);
        preview->resize(r.size());
        preview->ViewWidth = preview->ZoomWidth = r.width();
        preview->ViewHeight = preview->ZoomHeight = r.height();
        target = QImage(r.size(), QImage::Format_RGB32);
    }
    void ZoomToFullWidth()
    {
        while (preview->ZoomWidth < preview->PageWidth)
            preview->Zoom(120);
    }
    // As the window system paints it: the control is opaque, so no background is filled first.
    void Paint() { preview->render(&target, QPoint(), QRegion(), QWidget::RenderFlags()); }
    std::unique_ptr<CPreviewStatic> preview;
    QImage target;
};

// A paint after an edit: the cover is drawn anew, then shrunk into the view.
void PreviewPaintAfterEdit(benchmark::State& state)
{
    LargestPreview v;
    if (state.range(0))
        v.ZoomToFullWidth();
    int n = 0;
    for (auto _ : state) {
        v.preview->DateText = QString::number(++n);
        v.Paint();
    }
}

// A paint with the page unchanged (a drag step, a zoom step).
void PreviewPaint(benchmark::State& state)
{
    LargestPreview v;
    if (state.range(0))
        v.ZoomToFullWidth();
    v.Paint();
    for (auto _ : state)
        v.Paint();
}

// The floor: one plain copy of the page's bytes.
void CopyPage(benchmark::State& state)
{
    const PageSize size = CoverPageSize(2, 3);
    std::vector<char> a(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), 1);
    std::vector<char> b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(a.size()));
}

// A drag over the zoomed page: one move and one paint per frame.
void DragZoomed(benchmark::State& state)
{
    LargestPreview v;
    v.ZoomToFullWidth();
    v.Paint();
    v.preview->StartDrag(QPoint(200, 200));
    int step = 0;
    for (auto _ : state) {
        const int d = (step++ % 40) < 20 ? -7 : 7;
        v.preview->DragMove(QPoint(v.preview->DragX + d, v.preview->DragY + d));
        v.Paint();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(RenderCoverFile)->Apply(PageGeometries)->Unit(benchmark::kMillisecond);
BENCHMARK(FillAndWrite)->Apply(PageGeometries)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewPaintAfterEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(DragZoomed)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
