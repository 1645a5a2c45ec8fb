// The colour rules of the input options as shown and as kept.
#include "editor/measurementeditor/TMesEditInputOptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MesEditInputOptions, ColourRulesAreShownByTheirKind)
{
    const TMesEditColourRules rules =
        TMesEditColourRules::FromList({u"RED;PH>9"_s, u"Blue;PH>8.5"_s, u"yellow;PH<1"_s, u"no separator"_s});
    EXPECT_EQ(rules.Green, QString());
    EXPECT_EQ(rules.Blue, u"PH>8.5"_s);
    EXPECT_EQ(rules.Red, u"PH>9"_s);
}

// An empty green rule and a blue one: the blue rule is the first entry ("Color0"); conditions are
// trimmed and upper-cased, blank ones dropped.
TEST(MesEditInputOptions, OnlyFilledRulesAreKeptInTheirOrder)
{
    const struct
    {
        const char16_t* Green;
        const char16_t* Blue;
        const char16_t* Red;
        QStringList Stored;
    } cases[] = {
        {u"", u"PH>8.5", u"", {u"blue;PH>8.5"_s}},
        {u"  ", u" ph>8.5 ", u"cl>250", {u"blue;PH>8.5"_s, u"red;CL>250"_s}},
        {u"ph<6", u"", u"ph>9", {u"green;PH<6"_s, u"red;PH>9"_s}},
        {u"", u"", u"", {}},
    };
    for (const auto& each : cases) {
        TMesEditColourRules rules;
        rules.Green = QString::fromUtf16(each.Green);
        rules.Blue = QString::fromUtf16(each.Blue);
        rules.Red = QString::fromUtf16(each.Red);
        EXPECT_EQ(rules.ToList(), each.Stored) << each.Stored.join(u',').toStdString();
        // What is kept shows again as kept.
        const TMesEditColourRules again = TMesEditColourRules::FromList(rules.ToList());
        EXPECT_EQ(again.ToList(), each.Stored);
    }
}
