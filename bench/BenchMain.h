// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Google Benchmark main that runs inside a QApplication on the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>

#define DALVENA_BENCHMARK_QT_MAIN()                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                             \
        /* Static, so that windows the benchmarks keep in statics go before it does. */                      \
        static int qtArgc = 1;                                                                               \
        static QApplication app(qtArgc, argv);                                                               \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
