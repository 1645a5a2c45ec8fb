#include "BorlexTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TLayerDescriptionSplitter.h"
#include "import/conversion/TLayerStatistic.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerSplitterTest {

struct TextCase
{
    const char16_t* Before;
    const char16_t* After;
};

TEST(LayerSplitter, TextsComeBackUnchanged)
{
    for (const char16_t* text : {u"(x)", u",a-", u"a;b;c", u"G,fs(x-y);U", u"", u"--", u"a b,c"}) {
        TLayerDescriptionSplitter splitter;
        splitter.SetText(QString::fromUtf16(text));
        EXPECT_EQ(splitter.GetText(), QString::fromUtf16(text));
        if (!QString::fromUtf16(text).isEmpty()) {
            EXPECT_EQ(splitter.Codes().size(), splitter.Delimiters().size() + 1);
        }
    }
    TLayerDescriptionSplitter splitter;
    splitter.SetText(u"(x)"_s);
    EXPECT_EQ(splitter.Codes(), (QStringList{QString(), u"x"_s, QString()}));
    EXPECT_EQ(splitter.Delimiters(), (QStringList{u"("_s, u")"_s}));
    splitter.SetText(u"a;b;c"_s);
    EXPECT_EQ(splitter.Semikolon(), 1);
    splitter.SetText(u"a,b"_s);
    EXPECT_EQ(splitter.Semikolon(), -1);
    splitter.SetUseBrackets(false);
    splitter.SetText(u"G(x)"_s);
    EXPECT_EQ(splitter.Codes(), QStringList{u"G(x)"_s});
}

TEST(LayerSplitter, MainRockAndSecondaryRockForms)
{
    TLayerDescriptionSplitter splitter;
    splitter.Uppers() = {u"G"_s, u"S"_s};
    splitter.Lowers() = {u"g"_s, u"s"_s};
    QStringList actions;
    splitter.SetText(u"g,s"_s);
    EXPECT_TRUE(splitter.CheckMainRock(actions));
    EXPECT_EQ(splitter.GetText(), u"G,s"_s);
    EXPECT_EQ(actions, QStringList{LocalizedStringFmt(9122, {u"g"_s, u"G"_s})});

    actions.clear();
    splitter.SetText(u"g;G,x,S"_s);
    EXPECT_TRUE(splitter.CheckMainRock(actions));
    EXPECT_EQ(splitter.GetText(), u"G;g,x,S"_s);
    EXPECT_EQ(actions, (QStringList{u"Der Schlüssel 'g' wurde zum Hauptgestein 'G' deklariert."_s,
                                    u"Der Schlüssel 'G' wurde zum Nebengestein 'g' deklariert."_s}));

    actions.clear();
    splitter.SetText(u"x,g"_s);
    EXPECT_FALSE(splitter.CheckMainRock(actions));
    EXPECT_TRUE(actions.isEmpty());
}

TEST(LayerSplitter, TransitionsAndQualifiersExpand)
{
    const TextCase cases[] = {
        {u"G2-3", u"G2-G3"},           {u"G1-2-3", u"G1-G2-G3"},       {u"G10-2", u"G10-G02"},
        {u"0-1", u"0-01"},             {u"Z:l:fS", u"du(fS)"},         {u"Z:l:fS-mS", u"du(fS-mS)"},
        {u"Z:l:-mS", u"duh(mS)"},      {u"Z:FL:x-y", u"Z:FL(x-y)"},    {u"Z:FL:x,y", u"Z:FL(x),y"},
        {u"Z:Fl:x", u"Z:Fl(x)"},       {u"U:a-b-c", u"U:a-U:b-U:c"},   {u"U:a-V:b", u"U:a-V:b"},
    };
    for (const TextCase& c : cases) {
        TLayerDescriptionSplitter splitter;
        QStringList actions;
        splitter.SetText(QString::fromUtf16(c.Before));
        const bool changed = splitter.CheckUebergang(actions);
        EXPECT_EQ(splitter.GetText(), QString::fromUtf16(c.After)) << QString::fromUtf16(c.Before).toStdString();
        EXPECT_EQ(changed, QString::fromUtf16(c.Before) != QString::fromUtf16(c.After));
        EXPECT_TRUE(actions.isEmpty());
    }
}

TEST(LayerSplitter, PreviousCodeOfAnEnumeration)
{
    const TextCase cases[] = {{u"G,S,U", u"S"}, {u"G,voe,U", u"G"}, {u"G-U", u""},
                              {u"U,G", u""},    {u"G,U,S,U", u"G"}, {u"G,voe", u""}};
    for (const TextCase& c : cases) {
        TLayerDescriptionSplitter splitter;
        splitter.SetText(QString::fromUtf16(c.Before));
        EXPECT_EQ(splitter.FindPreviousInAufz(u"U"_s), QString::fromUtf16(c.After))
            << QString::fromUtf16(c.Before).toStdString();
    }
}

TEST(LayerSplitter, CodesAreRemoved)
{
    const TextCase onlyOne[] = {{u"G,S,U", u"G,U"}, {u"G(S),U", u"G,U"}, {u"G,S", u"G"}, {u"S,G", u"G"}};
    for (const TextCase& c : onlyOne) {
        TLayerDescriptionSplitter splitter;
        splitter.SetText(QString::fromUtf16(c.Before));
        splitter.DeleteRange(u"S"_s, TLayerDescriptionSplitter::DelOnlyOne);
        EXPECT_EQ(splitter.GetText(), QString::fromUtf16(c.After)) << QString::fromUtf16(c.Before).toStdString();
    }
    const TextCase ranges[] = {{u"G,S,fS,U,T", u"G,U,T"}, {u"G,S(x,y),U", u"G,U"}, {u"G,S,V", u"G"}};
    for (const TextCase& c : ranges) {
        TLayerDescriptionSplitter splitter;
        splitter.SetText(QString::fromUtf16(c.Before));
        splitter.DeleteRange(u"S"_s, u"U"_s);
        EXPECT_EQ(splitter.GetText(), QString::fromUtf16(c.After)) << QString::fromUtf16(c.Before).toStdString();
    }
    TLayerDescriptionSplitter splitter;
    splitter.SetText(u"G,S,G"_s);
    splitter.ChangeCode(u"G"_s, u"K"_s);
    EXPECT_EQ(splitter.GetText(), u"K,S,K"_s);
}

TEST(LayerStatistic, ResetKeepsTheLayerLists)
{
    TLayerStatistic statistic;
    statistic.LayerCnt = 3;
    statistic.ErrSubLayerCnt = 2;
    statistic.HSErrCode = 7;
    statistic.ObjectCount = 4;
    statistic.PrjStart = 45000.5;
    statistic.MainRock = u"G"_s;
    statistic.PetCodes = {u"G"_s, u"s"_s};
    statistic.PethHCount = 1;
    EXPECT_TRUE(statistic.HasHauptError());
    statistic.Reset();
    EXPECT_EQ(statistic.LayerCnt, 0);
    EXPECT_EQ(statistic.ErrSubLayerCnt, 0);
    EXPECT_EQ(statistic.ObjectCount, 0);
    EXPECT_EQ(statistic.PrjStart, 0.0);
    EXPECT_FALSE(statistic.HasHauptError());
    EXPECT_EQ(statistic.MainRock, u"G"_s);
    EXPECT_EQ(statistic.PetCodes, (QStringList{u"G"_s, u"s"_s}));
    EXPECT_EQ(statistic.PethHCount, 1);
}

} // namespace LayerSplitterTest
