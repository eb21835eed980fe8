#include "ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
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
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.Seconds = Now() - start;
    run.PeakMiB = usage.ru_maxrss / 1024.0;
    run.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    if (WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    else
        run.TimedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    return run;
}
