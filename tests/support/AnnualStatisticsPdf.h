#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The text pdftotext reads from the printed "WAN_STATS" layout over the nitrate analyses of the
// statistic fixture (2019: 4.0, -0.5, 6.0; 2020: -99, 5.0): a block per year with its month and
// half-year captions, the closing block over both years (its caption "2019 - 2020" wraps in its
// cell), and the list comparison against the limit of 10 mg/l.
inline void ExpectAnnualStatisticsText(const QString& text)
{
    using namespace Qt::StringLiterals;
    const QStringList words = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (const QString& word : {u"2019"_s, u"2020"_s, u"Jan"_s, u"Dec"_s})
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << " in\n" << text.toStdString();
    EXPECT_EQ(text.count(u"Half-year"_s), 6) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"2019 -\\s+(\\S+\\s+)*2020"_s))) << text.toStdString();
    // 4.0, 6.0 and 5.0 are 40, 60 and 50 percent.
    for (const QString& word : {u"40.00"_s, u"60.00"_s, u"50.00"_s})
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << " in\n" << text.toStdString();
}
