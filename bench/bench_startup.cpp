// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from process start to the main window shown (as the probe reports it on a pipe), against
// a minimal Qt dialog program started and measured the same way.
#include <benchmark/benchmark.h>
#include <chrono>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Starts the program and returns the seconds until it said that its window is shown; the exit
// that follows is waited for but not counted.
double TimeToShown(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int shown[2];
    if (pipe(shown) != 0)
        return 0;
    setenv("DALVENA_PROBE_FD", std::to_string(shown[1]).c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, shown[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(shown[1]);
    char byte = 0;
    const bool told = started && read(shown[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(shown[0]);
    int status = 0;
    if (started)
        waitpid(pid, &status, 0);
    return told ? std::chrono::duration<double>(end - start).count() : 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args)
{
    for (auto _ : state) {
        const double seconds = TimeToShown(args);
        if (seconds <= 0) {
            state.SkipWithError("the probe did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartDalvena(benchmark::State& state)
{
    Measure(state, {PROBE_DALVENA, "-Office", "Fax", "-1", "-0", "-42", "-127.0.0.1"});
}
BENCHMARK(BM_StartDalvena)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_StartMinimalQtDialog(benchmark::State& state)
{
    Measure(state, {PROBE_MINIMAL});
}
BENCHMARK(BM_StartMinimalQtDialog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
