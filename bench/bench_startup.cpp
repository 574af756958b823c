// Start-up: from process start to the main window shown, against a minimal Qt dialog program
// started the same way.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

void RunOnce(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return;
    int status = 0;
    waitpid(pid, &status, 0);
}

void BM_StartDalvena(benchmark::State& state)
{
    for (auto _ : state)
        RunOnce({PROBE_DALVENA, "-Office", "Fax", "-1", "-0", "-42", "-127.0.0.1"});
}
BENCHMARK(BM_StartDalvena)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_StartMinimalQtDialog(benchmark::State& state)
{
    for (auto _ : state)
        RunOnce({PROBE_MINIMAL});
}
BENCHMARK(BM_StartMinimalQtDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
