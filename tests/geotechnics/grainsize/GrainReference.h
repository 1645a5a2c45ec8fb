/*
 * Reads a reference file of the fixtures into a hash, holds one hash per file for the whole run,
 * and compares a computed number with the entry of its key. Each table is a function-local static,
 * read on first use and then shared by later calls in the same process.
 */
#pragma once

// The reference tables that the R scripts of tests/fixtures/grainsize/ref print, one "key value"
// line each, and their comparison at 1e-9 relative.
#include <QFile>
#include <QHash>
#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

inline QHash<QString, double> GrainReferenceTable(const QString& name)
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/grainsize/ref/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
    QHash<QString, double> values;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QStringList parts = stream.readLine().split(QLatin1Char(' '));
        if (parts.size() == 2)
            values.insert(parts[0], parts[1].toDouble());
    }
    return values;
}

inline const QHash<QString, double>& GrainReference()
{
    static const QHash<QString, double> table = GrainReferenceTable(QStringLiteral("grain.txt"));
    return table;
}

inline const QHash<QString, double>& HydroReference()
{
    static const QHash<QString, double> table = GrainReferenceTable(QStringLiteral("hydro.txt"));
    return table;
}

inline void ExpectGrainReference(double actual, const QHash<QString, double>& table, const QString& key)
{
    ASSERT_TRUE(table.contains(key)) << key.toStdString();
    const double expected = table.value(key);
    // The tolerance is relative above 1 and absolute below it: an expected 250 allows 2.5e-7, an
    // expected 0.02 still 1e-9.
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << key.toStdString();
}
