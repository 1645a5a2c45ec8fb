#pragma once

// The main function of the benchmark programs.
//
// Memory freed by one repetition stays with the process for the next, as in a program that has
// been running for a while: otherwise the C library returns it to the system after each repetition
// and the next one mostly measures the system handing out fresh pages again. The product and the
// baseline it is compared with run under the same setting.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>

// Keeps memory freed by one repetition with the process (see above); the benchmarks with a main of
// their own call it first.
inline void BorlexBenchKeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// The C library finishes freeing small blocks (merging them with their neighbours) only at the
// next larger request; that request is made here, so that no measured time pays for memory an
// earlier step freed.
inline void BorlexBenchSettleFreedMemory()
{
    std::free(std::malloc(1 << 16));
}

// prepare() runs once after the memory settings and before any benchmark (a warm-up outside all
// timing).
#define BORLEX_BENCHMARK_MAIN_PREPARED(prepare)                                                              \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        BorlexBenchKeepFreedMemory();                                                                        \
        prepare();                                                                                           \
        benchmark::Initialize(&argc, argv);                                                                  \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                              \
            return 1;                                                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }

#define BORLEX_BENCHMARK_MAIN() BORLEX_BENCHMARK_MAIN_PREPARED([] {})

// The main of a benchmark of widgets or text measured in the shipped fonts: an offscreen
// QApplication (the application's font database, not a screen) that outlives the widgets and ends
// before the program's exit handlers run, and every class number known before anything is loaded.
// The including file includes <QApplication>, "foundation/model/TW_ClassRegistry.h" and
// "gis/formats/TW_GISClassRegistration.h".
#define BORLEX_BENCHMARK_MAIN_WIDGETS()                                                                      \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        BorlexBenchKeepFreedMemory();                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QApplication application(argc, argv);                                                                \
        RegisterBorlexClasses(TW_ClassRegistry::Current());                                                  \
        RegisterGISClasses(TW_ClassRegistry::Current());                                                     \
        benchmark::Initialize(&argc, argv);                                                                  \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                              \
            return 1;                                                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
