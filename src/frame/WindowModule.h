#pragma once

#include <QString>

// Each program's window lives in a module of its own (libvanterel-<program>-window.so) that the
// program loads only to open the window, so that its batch modes, --help and --version start
// without Qt's GUI libraries and their dependencies.

/// The function every window module exports: it opens the program's window with the command
/// line and gives back the exit code when the window closes.
using TWindowEntry = int (*)(int argc, char **argv);
inline constexpr char WindowEntryName[] = "VanterelRunWindow";

/// Defines a window module's entry point, followed by its body.
#define VANTEREL_WINDOW_ENTRY \
    extern "C" __attribute__((visibility("default"))) int VanterelRunWindow(int argc, char **argv)

/// Loads the window module moduleFile (beside the program in the build tree, else through the
/// program's run path) and runs its entry point. When it cannot be loaded, the program titled
/// programName says why on stderr, in its interface language, and 1 is given back.
int RunWindowModule(const char *moduleFile, const QString &programName, int &argc, char **argv);
