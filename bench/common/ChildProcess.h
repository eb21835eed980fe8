#pragma once

#include <QByteArray>
#include <QList>

/// How one run of a program went, measured from the outside.
struct TChildRun {
    double Seconds = -1;  ///< wall time from start to exit
    double PeakMiB = 0;   ///< the largest resident size (VmHWM) of the program
    double CpuSeconds = 0; ///< user and system time
    int ExitCode = -1;    ///< -1 when the process did not end by itself
    bool TimedOut = false;
    QByteArray Output;    ///< standard output, when asked for
};

/// What RunChild does besides starting the program.
struct TChildOptions {
    /// Ends the program after this many seconds (0: never); the run then counts as timed out.
    int TimeoutSeconds = 0;
    /// Keeps standard output in TChildRun::Output; otherwise it goes to /dev/null.
    bool CaptureOutput = false;
    /// Variables set in the program's environment only, as "NAME=value".
    QList<QByteArray> Environment;
};

/// Runs command (the program, then its arguments) in a process of its own and waits for it.
/// Standard input is /dev/null; standard error stays the caller's.
TChildRun RunChild(const QList<QByteArray> &command, const TChildOptions &options = {});
