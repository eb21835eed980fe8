#pragma once

#include <QString>
#include <QStringList>

/// How a program that a test ran ended.
struct TProgramRun {
    int ExitCode = -1; ///< -1 when it crashed or did not end within a minute
    QString Out;       ///< what it wrote to standard output
    QString Err;       ///< what it wrote to standard error
};

/// Runs program with arguments in folder (the test's own when empty) as a build script would:
/// without a display, so that a program that opened a window would fail.
TProgramRun RunProgram(const QString &program, const QStringList &arguments,
                       const QString &folder = QString());
