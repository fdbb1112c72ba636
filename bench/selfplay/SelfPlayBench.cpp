// vesk-selfplay-bench: times vesk-selfplay over 1,000 and 10,000 rounds and reports rounds per second and the
// peak memory of each run, to show that memory does not grow with the number of rounds.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Result {
    bool ok = false;
    double seconds = 0;
    long peakKb = 0;
};

// Runs the command with its transcript thrown away; its own peak resident size comes from wait4.
Result runSelfPlay(const std::string& command, long rounds, const std::string& seed) {
    Result result;
    const std::string roundText = std::to_string(rounds);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        execl(command.c_str(), command.c_str(), "--rounds", roundText.c_str(), "--seed", seed.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakKb = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vesk-selfplay-bench PATH-TO-vesk-selfplay [SEED]\n");
        return 2;
    }
    const std::string command = argv[1];
    const std::string seed = argc > 2 ? argv[2] : "1";
    int status = 0;
    std::printf("%-8s %10s %12s %14s\n", "rounds", "seconds", "rounds/s", "peak RSS (MB)");
    for (long rounds : std::vector<long>{1000, 10000}) {
        const Result r = runSelfPlay(command, rounds, seed);
        if (!r.ok) {
            std::fprintf(stderr, "vesk-selfplay-bench: the run of %ld rounds failed\n", rounds);
            status = 1;
            continue;
        }
        std::printf("%-8ld %10.2f %12.0f %14.1f\n", rounds, r.seconds, static_cast<double>(rounds) / r.seconds,
                    static_cast<double>(r.peakKb) / 1024.0);
    }
    return status;
}
