#pragma once

// What the reader checks share; the fuzz targets and the corpus tests run the same checks.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The corpus file a test runs through a check; empty under a fuzzer.
inline QString& FuzzCorpusFile()
{
    static QString name;
    return name;
}

// Reports what a check found and stops, so that a fuzzer keeps the input.
[[noreturn]] inline void FuzzCheckFailed(const char* check, const QString& detail)
{
    if (!FuzzCorpusFile().isEmpty())
        std::fprintf(stderr, "%s:\n", FuzzCorpusFile().toLocal8Bit().constData());
    // Control characters are shown by their numbers; a zero would end the message.
    QString shown;
    for (const QChar c : detail) {
        if (c.unicode() < 0x20 && c != u'\n')
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            shown += c;
    }
    std::fprintf(stderr, "%s: %s\n", check, shown.toUtf8().constData());
    std::abort();
}

inline QByteArray FuzzInputBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Runs every file of a folder below the test fixtures through a check, as a fuzzer would run it;
// returns the number of files.
qsizetype RunFuzzCorpus(const QString& folder, void (*check)(const uint8_t* data, size_t size));
