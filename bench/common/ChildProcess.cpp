#include "ChildProcess.h"

#include <QFile>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace
{

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

double Seconds(const timeval &time)
{
    return double(time.tv_sec) + time.tv_usec / 1e6;
}

/// The largest resident size of a live process so far (VmHWM), in MiB; -1 when unknown.
double PeakMiBOf(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() / 1024.0;
    return -1;
}

/// Waits for a traced child to end, letting its signals through, and reads its peak memory
/// at the stop that the kernel makes just before the exit, while its memory still exists.
/// ru_maxrss would count the pages of this process that the child had before its exec.
int WaitTraced(pid_t pid, rusage &usage, double &peakMiB)
{
    int status = 0;
    for (;;) {
        if (wait4(pid, &status, 0, &usage) != pid)
            return -1;
        if (!WIFSTOPPED(status))
            return status;
        int signal = WSTOPSIG(status);
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            peakMiB = PeakMiBOf(pid);
            signal = 0;
        } else if (signal == SIGTRAP) {
            // The stop after the exec: from now on, stop before the exit too.
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
            signal = 0;
        }
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void *>(qintptr(signal)));
    }
}

} // namespace

TChildRun RunChild(const QList<QByteArray> &command, const TChildOptions &options)
{
    TChildRun run;
    int pipeEnds[2] = {-1, -1};
    if (options.CaptureOutput && pipe(pipeEnds) != 0)
        return run;
    std::vector<char *> argv;
    for (const QByteArray &word : command)
        argv.push_back(const_cast<char *>(word.constData()));
    argv.push_back(nullptr);

    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(options.CaptureOutput ? pipeEnds[1] : devNull, STDOUT_FILENO);
        if (options.CaptureOutput) {
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        for (const QByteArray &variable : options.Environment)
            putenv(const_cast<char *>(variable.constData()));
        // The timer survives exec: SIGALRM ends a program that runs too long.
        if (options.TimeoutSeconds > 0)
            alarm(unsigned(options.TimeoutSeconds));
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0)
        return run;
    if (options.CaptureOutput) {
        close(pipeEnds[1]);
        char chunk[4096];
        for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
            run.Output.append(chunk, got);
        close(pipeEnds[0]);
    }
    rusage usage{};
    double peakMiB = -1;
    const int status = WaitTraced(pid, usage, peakMiB);
    run.Seconds = Now() - start;
    run.PeakMiB = peakMiB >= 0 ? peakMiB : usage.ru_maxrss / 1024.0;
    run.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    if (WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    else
        run.TimedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    return run;
}
