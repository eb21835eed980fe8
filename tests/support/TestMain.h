#pragma once

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QTest>

/// main() for a test of a non-visual library: isolated home, no GUI.
#define VANTEREL_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TTestEnvironment environment;                                                              \
        QCoreApplication app(argc, argv);                                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Window tests link Qt Widgets; tests of non-visual libraries do not and need no QApplication.
#if __has_include(<QApplication>)
#include <QApplication>

/// main() for a window test: isolated home, offscreen widgets.
#define VANTEREL_GUI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TTestEnvironment environment;                                                              \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
#endif
