#pragma once

#include "FileSystemFaults.h"
#include "ScriptedDialogs.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

class QWidget;

/// What the fault tests of Pelmora and Ostrapin share: a test folder, the faults and the
/// scripted dialogs made afresh for each test, the checks of a failed write by the batch mode
/// and by the window, and the window's start and exit with a broken settings file. A tool's
/// test names its program and opens its window.
class TToolFaultFixture : public QObject
{
    Q_OBJECT

protected:
    QString Path(const QString &name) const { return FDir->filePath(name); }

    /// Runs program with arguments in the test folder and checks that it failed with exit
    /// code 1, naming the file named, and left every file as it was and added none.
    void CheckBatchFailure(const QString &program, const QStringList &arguments,
                           const QString &named);

    /// Clicks the window's button and checks that the one message it shows names the file
    /// named, that the status bar keeps its text and that every file stays as it was.
    void CheckWindowFailure(QWidget &window, const char *button, const QString &named);

    /// Opens the tool's window on an input that exists and closes it with its Exit button.
    virtual void OpenAndExitWindow() = 0;

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFileSystemFaults> FFaults;
    std::unique_ptr<TScriptedDialogs> FDialogs;

private slots:
    void init();
    void cleanup();
    void windowSurvivesBadSettings_data();
    void windowSurvivesBadSettings();
};
