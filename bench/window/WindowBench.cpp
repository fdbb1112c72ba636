// Measures what the app's window costs against a bare SDL window, in one run, under a private Xvfb server:
// - exec to first picture: from just before the program is started to its first presented frame;
// - exec to Vesk's second picture, the splash's pictures (its first is the stage's black);
// - CPU at rest on each screen that exists, with the frames drawn: the first-start language choice and the root
//   screen of a fresh start, then the rules, about, settings and the menu's second state in the app that is
//   driven to the table (the tutorial and the table always show the turn ring pulsing);
// - CPU of one moving frame of the running app's game table (reached through the menus; the deal, the turn arrow);
// - peak resident memory.
// Each figure is the median of the runs (8 by default, two turns of the four programs' rotating order); ratios are
// printed too.
// The bare window is also measured drawing what the splash's pictures draw (--pictures), as a second floor.
//
// usage: bench_window [--vesk PATH] [--bare PATH] [--runs N] [--rest SECONDS]
// (paths default to the build tree's apps/vesk and bench/window/bench_bare_window)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MovingFrame.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// CPU time in ns that the live threads of a process have run (the scheduler's own count, not clock ticks).
long long cpuNs(pid_t pid) {
    long long total = 0;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(dir + "/" + e->d_name + "/schedstat");
        long long ran = 0;
        if (in >> ran) total += ran;
    }
    closedir(d);
    return total;
}

// A private X server of the app's screen size on a display that no other server uses; stopped by the
// destructor. The display is chosen here rather than by -displayfd: on a shared machine lock files go missing,
// and a second server on a display in use would leave the programs talking to someone else's.
class XServer {
public:
    explicit XServer(const std::string& size) {
        for (int n = 150; n < 250 && display_.empty(); ++n) {
            char name[64];
            std::snprintf(name, sizeof name, ":%d", n);
            const std::string display = name;
            std::snprintf(name, sizeof name, "/tmp/.X11-unix/X%d", n);
            const std::string socket = name;
            std::snprintf(name, sizeof name, "/tmp/.X%d-lock", n);
            const std::string lock = name;
            if (fs::exists(socket) || fs::exists(lock)) continue;
            const pid_t pid = fork();
            if (pid == 0) {
                setsid();
                const int null = open("/dev/null", O_RDWR);
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
                const std::string screen = size + "x24";
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                       "-noreset", static_cast<char*>(nullptr));
                _exit(127);
            }
            if (pid < 0) return;
            // Ready once its socket is there; a server that ends lost the display to another.
            bool up = false;
            for (int i = 0; i < 100 && !up; ++i) {
                usleep(50000);
                if (waitpid(pid, nullptr, WNOHANG) == pid) break;
                up = fs::exists(socket);
            }
            if (up) {
                pid_ = pid;
                display_ = display;
            } else if (waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    ~XServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// One started program whose standard output is read line by line.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        startNs_ = monotonicNs();
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Child() {
        stop();
        if (out_ >= 0) close(out_);
    }

    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    long long startNs() const { return startNs_; }

    // The next line within the timeout, or nothing.
    std::optional<std::string> line(int timeoutMs) {
        const long long end = monotonicNs() + static_cast<long long>(timeoutMs) * 1000000LL;
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string l = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return l;
            }
            const long long left = (end - monotonicNs()) / 1000000LL;
            if (left <= 0) return std::nullopt;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) return std::nullopt;
            char buf[4096];
            const ssize_t n = read(out_, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
    }

    // Ends the program as closing its window would, and gives its peak resident memory in MB.
    double stop() {
        if (pid_ <= 0) return peakMb_;
        kill(pid_, SIGTERM);
        int status = 0;
        rusage usage{};
        for (int i = 0; i < 100; ++i) {
            if (wait4(pid_, &status, WNOHANG, &usage) == pid_) break;
            usleep(50000);
            if (i == 99) {
                kill(pid_, SIGKILL);
                wait4(pid_, &status, 0, &usage);
            }
        }
        pid_ = -1;
        peakMb_ = static_cast<double>(usage.ru_maxrss) / 1024.0;
        return peakMb_;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    long long startNs_ = 0;
    double peakMb_ = 0.0;
    std::string buffer_;
};

// "frame <n> <ns>" as the programs print it with --report-frames.
std::optional<long long> frameTime(const std::string& line) {
    long long n = 0;
    long long ns = 0;
    if (std::sscanf(line.c_str(), "frame %lld %lld", &n, &ns) == 2) return ns;
    return std::nullopt;
}

// What one run of a program gave.
struct Run {
    double firstPictureMs = -1.0;
    double secondPictureMs = -1.0;  // vesk: the splash's pictures, placed once the first picture is shown
    double restCpuPercent = -1.0;
    double restFrames = 0.0;
    double peakMb = 0.0;
};

// Starts a program, times its first picture, waits until it stops drawing, then measures its CPU at rest.
Run measure(const std::vector<std::string>& argv, const std::vector<std::string>& env, double restSeconds) {
    Run run;
    Child child(argv, env);
    if (!child.running()) return run;
    // The first picture.
    while (auto l = child.line(15000)) {
        if (auto ns = frameTime(*l)) {
            run.firstPictureMs = static_cast<double>(*ns - child.startNs()) / 1e6;
            break;
        }
    }
    if (run.firstPictureMs < 0) {
        child.stop();
        return run;
    }
    // Settled: no frame for a second (start-up's last steps, the splash's removal), at most 15 s.
    const long long settleEnd = monotonicNs() + 15000000000LL;
    while (monotonicNs() < settleEnd) {
        auto l = child.line(1000);
        if (!l) break;
        if (auto ns = frameTime(*l); ns && run.secondPictureMs < 0) {
            run.secondPictureMs = static_cast<double>(*ns - child.startNs()) / 1e6;
        }
    }
    const long long cpu0 = cpuNs(child.pid());
    const long long t0 = monotonicNs();
    int frames = 0;
    const long long restEnd = t0 + static_cast<long long>(restSeconds * 1e9);
    while (monotonicNs() < restEnd) {
        const int left = static_cast<int>((restEnd - monotonicNs()) / 1000000LL);
        if (auto l = child.line(std::max(1, left)); l && frameTime(*l)) ++frames;
    }
    const long long cpu1 = cpuNs(child.pid());
    const long long t1 = monotonicNs();
    run.restCpuPercent = 100.0 * static_cast<double>(cpu1 - cpu0) / static_cast<double>(t1 - t0);
    run.restFrames = frames;
    run.peakMb = child.stop();
    return run;
}

// A home folder for one run: empty (first start) or with a stored language.
std::string makeHome(const std::string& language) {
    char pattern[] = "/tmp/vesk-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr) return "/tmp";
    if (!language.empty()) {
        const fs::path folder = fs::path(dir) / ".local/share/vesk/Vesk";
        fs::create_directories(folder);
        std::ofstream(folder / "settings.json") << "{\"languageCode\": \"" << language << "\"}\n";
    }
    return dir;
}

std::vector<std::string> environment(const std::string& display, const std::string& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("HOME=", 0) == 0 || v.rfind("XDG_", 0) == 0 ||
            v.rfind("SDL_VIDEODRIVER=", 0) == 0) {
            continue;
        }
        env.push_back(v);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("HOME=" + home);
    env.push_back("XDG_RUNTIME_DIR=" + home);
    return env;
}

fs::path selfDir() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

void printRow(const char* what, double bare, double vesk, const char* unit, const char* goal, bool ratio) {
    if (ratio && bare > 0) {
        std::printf("| %-44s | %8.1f %-2s | %8.1f %-2s (%.2fx) | %s |\n", what, bare, unit, vesk, unit, vesk / bare, goal);
    } else {
        std::printf("| %-44s | %8.1f %-2s | %8.1f %-2s | %s |\n", what, bare, unit, vesk, unit, goal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--moving-frame") == 0) return vesk::bench::runMovingFrame(argc - 1, argv + 1);

    const fs::path here = selfDir();
    std::string vesk = (here / "../../apps/vesk").lexically_normal().string();
    std::string bare = (here / "bench_bare_window").string();
    int runs = 8;
    double rest = 3.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--vesk") vesk = argv[i + 1];
        else if (a == "--bare") bare = argv[i + 1];
        else if (a == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--rest") rest = std::max(0.5, std::atof(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: bench_window [--vesk PATH] [--bare PATH] [--runs N] [--rest SECONDS]\n");
            return 2;
        }
    }
    for (const auto& p : {vesk, bare}) {
        if (access(p.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "bench_window: %s is not built\n", p.c_str());
            return 1;
        }
    }
    XServer x("1280x720");
    if (x.display().empty()) {
        std::fprintf(stderr, "bench_window: cannot start Xvfb\n");
        return 1;
    }
    std::printf("under Xvfb %s at 1280x720, %d runs each, %.1f s at rest\n", x.display().c_str(), runs, rest);

    std::vector<double> bareFirst, bareCpu, bareMem, picFirst, picMem, chooseFirst, chooseSecond, chooseCpu, chooseFrames,
        rootFirst, rootSecond, rootCpu, rootFrames, vMem, moving, movingFrames;
    std::string movingDrawn;  // what one moving frame draws, from the last run
    // The later screens at rest, measured in the mover's app on its way to the table: CPU % and frames, by screen.
    std::vector<std::string> restScreens;
    std::map<std::string, std::vector<double>> restScreenCpu, restScreenFrames;
    long stale = 0;           // pixels where a frame drawn where it changed differed from the frame drawn whole
    for (int r = 0; r < runs; ++r) {
        const std::string emptyHome = makeHome("");
        const std::string storedHome = makeHome("en");
        // The four programs take turns in an order that rotates from run to run, so that each comes after each
        // other one as often: a program started right after another start of itself comes up sooner.
        Run b;
        Run p;
        Run c;
        Run m;
        const std::vector<std::function<void()>> order = {
            [&] { b = measure({bare, "--report-frames"}, environment(x.display(), emptyHome), rest); },
            [&] { p = measure({bare, "--report-frames", "--pictures"}, environment(x.display(), emptyHome), rest); },
            [&] { c = measure({vesk, "--report-frames"}, environment(x.display(), emptyHome), rest); },
            [&] { m = measure({vesk, "--report-frames"}, environment(x.display(), storedHome), rest); },
        };
        for (std::size_t k = 0; k < order.size(); ++k) order[(k + static_cast<std::size_t>(r)) % order.size()]();
        if (b.firstPictureMs < 0 || p.firstPictureMs < 0 || c.firstPictureMs < 0 || m.firstPictureMs < 0) {
            std::fprintf(stderr, "bench_window: a program showed no picture (run %d)\n", r + 1);
            return 1;
        }
        bareFirst.push_back(b.firstPictureMs);
        bareCpu.push_back(b.restCpuPercent);
        bareMem.push_back(b.peakMb);
        picFirst.push_back(p.firstPictureMs);
        picMem.push_back(p.peakMb);
        chooseFirst.push_back(c.firstPictureMs);
        chooseSecond.push_back(c.secondPictureMs);
        chooseCpu.push_back(c.restCpuPercent);
        chooseFrames.push_back(c.restFrames);
        rootFirst.push_back(m.firstPictureMs);
        rootSecond.push_back(m.secondPictureMs);
        rootCpu.push_back(m.restCpuPercent);
        rootFrames.push_back(m.restFrames);
        vMem.push_back(std::max(c.peakMb, m.peakMb));

        // One moving frame, in a child of this program so that its app starts clean.
        Child mover({(here / "bench_window").string(), "--moving-frame"}, environment(x.display(), storedHome));
        while (auto l = mover.line(30000)) {
            double ms = 0;
            double n = 0;
            const std::size_t cpuAt = l->find(" cpu ");
            double cpuPercent = 0;
            if (l->rfind("at rest ", 0) == 0 && cpuAt != std::string::npos &&
                std::sscanf(l->c_str() + cpuAt, " cpu %lf frames %lf", &cpuPercent, &n) == 2) {
                const std::string name = l->substr(8, cpuAt - 8);
                if (!restScreenCpu.count(name)) restScreens.push_back(name);
                restScreenCpu[name].push_back(cpuPercent);
                restScreenFrames[name].push_back(n);
            } else if (l->rfind("moving frame drawn:", 0) == 0) {
                movingDrawn = *l;
            } else if (long px = 0; std::sscanf(l->c_str(), "moving frame stale pixels %ld", &px) == 1) {
                stale += px;
            } else if (std::sscanf(l->c_str(), "moving frame cpu %lf", &ms) == 1) {
                moving.push_back(ms);
            } else if (std::sscanf(l->c_str(), "moving frames %lf", &n) == 1) {
                movingFrames.push_back(n);
                break;
            }
            if (l->rfind("moving frame:", 0) == 0) {
                std::fprintf(stderr, "bench_window: %s (run %d)\n", l->c_str(), r + 1);
                break;
            }
        }
        mover.stop();
        std::error_code ec;
        fs::remove_all(emptyHome, ec);
        fs::remove_all(storedHome, ec);
    }

    std::printf("\n| | bare SDL | Vesk | goal |\n|---|---|---|---|\n");
    printRow("exec to first picture, first start", median(bareFirst), median(chooseFirst), "ms", "at most 1.1x", true);
    printRow("exec to first picture, language stored", median(bareFirst), median(rootFirst), "ms", "at most 1.1x", true);
    printRow("CPU at rest, first-start language choice", median(bareCpu), median(chooseCpu), "%", "0.0 %", false);
    printRow("CPU at rest, root screen", median(bareCpu), median(rootCpu), "%", "0.0 %", false);
    for (const auto& screen : restScreens) {
        printRow(("CPU at rest, " + screen).c_str(), median(bareCpu), median(restScreenCpu[screen]), "%", "0.0 %", false);
    }
    printRow("peak resident memory", median(bareMem), median(vMem), "MB", "at most bare + 30 MB", false);
    std::printf("\nframes drawn at rest (median over %.1f s): language choice %.0f, root screen %.0f\n", rest,
                median(chooseFrames), median(rootFrames));
    for (const auto& screen : restScreens) {
        std::printf("frames drawn at rest (median over 2.0 s, in the app driven to the table): %s %.0f\n",
                    screen.c_str(), median(restScreenFrames[screen]));
    }
    std::printf("peak memory above the bare window: %.1f MB\n", median(vMem) - median(bareMem));
    // What showing the splash's pictures costs any program, against which the app's own part is seen.
    std::printf("\nthe bare window drawing the splash's pictures (--pictures): first picture %.1f ms (%.2fx the bare "
                "window), peak %.1f MB (+%.1f MB)\n",
                median(picFirst), median(picFirst) / median(bareFirst), median(picMem),
                median(picMem) - median(bareMem));
    // Vesk's first picture is the stage's black; the splash's pictures are its second.
    std::printf("Vesk's splash pictures (its second picture): %.1f ms first start (%.2fx the bare window, %.2fx it "
                "drawing them), %.1f ms language stored (%.2fx, %.2fx); peak +%.1f MB against it\n",
                median(chooseSecond), median(chooseSecond) / median(bareFirst), median(chooseSecond) / median(picFirst),
                median(rootSecond), median(rootSecond) / median(bareFirst), median(rootSecond) / median(picFirst),
                median(vMem) - median(picMem));
    if (!moving.empty()) {
        std::printf("one moving frame of the game table (its first 3 s): %.2f ms of CPU a frame, %.0f frames\n",
                    median(moving), median(movingFrames));
        if (!movingDrawn.empty()) std::printf("%s (a frame on average, last run)\n", movingDrawn.c_str());
        std::printf("pixels a frame drawn where it changed showed otherwise than drawn whole: %ld\n", stale);
    } else {
        std::printf("one moving frame: not measured (the mover showed nothing)\n");
    }
    return 0;
}
