/*
 * Loads a program's window module and hands it the command line, or prints on stderr why it could
 * not and returns 1.
 */
#include "WindowModule.h"

#include "Format.h"
#include "Gettext.h"
#include "ProgramFolders.h"
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <dlfcn.h>

int RunWindowModule(const char *moduleFile, const QString &programName, int &argc, char **argv)
{
    // A copy beside the program is preferred; otherwise the bare file name lets dlopen search the
    // run path.
    const QString beside = ProgramFolder() + QLatin1StringView(moduleFile);
    const QByteArray path = QFileInfo::exists(beside) ? QFile::encodeName(beside)
                                                      : QByteArray(moduleFile);
    // Never unloaded: the window's objects and Qt's plugins may still need its code at exit.
    void *module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    // A module that fails to load and a module without the entry both end with dlerror's message
    // below.
    void *entry = module ? dlsym(module, WindowEntryName) : nullptr;
    if (entry)
        return reinterpret_cast<TWindowEntry>(entry)(argc, argv);

    const QString reason = QString::fromLocal8Bit(dlerror());
    // The application object and StartProgram are set up only on this failure path, before the
    // message is formatted.
    QCoreApplication application(argc, argv);
    StartProgram(programName);
    QTextStream err(stderr);
    err << Format(_("Cannot load the window module %s: %s"), QFile::decodeName(path), reason)
        << Qt::endl
        << Format(_("%s looks for it beside the program and in %s; install the program again."),
                  programName, QStringLiteral(VANTEREL_ENGINE_FOLDER))
        << Qt::endl;
    return 1;
}
