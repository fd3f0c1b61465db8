// measure_run OUTFILE COMMAND [ARGS...]: runs COMMAND as a child (its output goes where ours
// goes) and writes to OUTFILE, as key=value lines, its wall time,
// its peak resident memory (from the kernel's accounting of the finished child) and its peak
// private memory (anonymous resident pages, read from /proc every millisecond while it
// runs). Exits with the child's exit status.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

// The RssAnon line of /proc/PID/status in kB, or -1 when it cannot be read.
long ReadAnonKb(pid_t APid)
{
    std::ifstream Status("/proc/" + std::to_string(APid) + "/status");
    std::string Line;
    while (std::getline(Status, Line))
        if (Line.rfind("RssAnon:", 0) == 0)
            return std::stol(Line.substr(8));
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: measure_run OUTFILE COMMAND [ARGS...]\n");
        return 2;
    }
    const char* OutFile = argv[1];
    const auto Start = std::chrono::steady_clock::now();
    const pid_t Child = fork();
    if (Child < 0) {
        std::perror("fork");
        return 1;
    }
    if (Child == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "error: cannot run %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    long PeakAnon = 0;
    int Status = 0;
    rusage Usage {};
    for (;;) {
        const pid_t Done = wait4(Child, &Status, WNOHANG, &Usage);
        if (Done == Child)
            break;
        if (Done < 0) {
            std::perror("wait4");
            return 1;
        }
        const long Anon = ReadAnonKb(Child);
        if (Anon > PeakAnon)
            PeakAnon = Anon;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    std::FILE* Out = std::fopen(OutFile, "w");
    if (!Out) {
        std::fprintf(stderr, "error: cannot write %s\n", OutFile);
        return 1;
    }
    std::fprintf(Out, "seconds=%.4f\npeak_rss_kb=%ld\npeak_anon_kb=%ld\n", Seconds, Usage.ru_maxrss, PeakAnon);
    std::fclose(Out);
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : 1;
}
