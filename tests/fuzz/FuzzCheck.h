#pragma once

#include <QDebug>
#include <cstdlib>

/// Stops the harness with a report when a property of the code under test does not hold;
/// libFuzzer then keeps the input that broke it.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            qCritical().noquote() << "Property failed:" << #condition;                             \
            qCritical() << __VA_ARGS__;                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
