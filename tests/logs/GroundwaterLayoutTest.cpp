// The layout of the groundwater column on a page: spacing of close levels, tag lines, texts, the
// arrows of fallen, risen, seeping and layered water, and the width rules.

#include "TextTestPrinters.h"

#include "foundation/text/TW_FormatSettings.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logs/elements/TGWaterLayout.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct TLevel
{
    double Depth;
    uint8_t Kind;
    int32_t Observation = 1;
    QString Txt = {};
};

// 1:100: 100 page units per metre, the page showing 0 to 10 m from the element's top at 0.
TGWaterPage Page()
{
    TGWaterPage page;
    page.XPos = 0;
    page.YPos = 0;
    page.XWide = 200;
    page.YWide = 1000;
    page.TBeg = 0.0;
    page.TEnd = 10.0;
    page.YTop = 0;
    page.OutScale = 0.01;
    page.ATextHigh = 40;
    return page;
}

TGWaterLayout Layout(const std::vector<TLevel>& levels, const TGWaterPage& page, TSVO_GWaterPics& pictures)
{
    for (const TLevel& level : levels)
        pictures.Insert(
            new TSVO_GWaterPic(level.Depth, level.Kind, {}, level.Txt, {}, level.Observation, -1));
    TGWaterLayout layout;
    layout.Compute(pictures, page);
    return layout;
}

QStringList Marks(const TGWaterLayout& layout)
{
    static const char* const names[] = {"down", "up", "hanging", "standing", "line", "dotted"};
    QStringList result;
    for (const TGWaterMark& mark : layout.Marks) {
        QString text = QString::fromLatin1(names[mark.Kind]) + u' ' + QString::number(mark.Y);
        if (mark.Kind == TGWaterMark::Line || mark.Kind == TGWaterMark::DottedLine)
            text += u".."_s + QString::number(mark.Y2);
        result.append(text);
    }
    return result;
}

} // namespace

TEST(GroundwaterLayout, CloseLevelsMoveDownAndTheirTagSlantsBack)
{
    TSVO_GWaterPics pictures;
    const TGWaterLayout layout = Layout({{1.0, 1}, {1.1, 1}, {1.2, 8}, {1.3, 9}}, Page(), pictures);
    ASSERT_EQ(layout.Levels.size(), 4u);
    EXPECT_EQ(layout.Levels[0].Y, 100);
    // 10 units below the first: moved to the running bottom plus the text height.
    EXPECT_EQ(layout.Levels[1].Y, 140);
    EXPECT_EQ(layout.Levels[1].TrueY, 110);
    const std::array<QPoint, 4> tag = {QPoint(0, 140), QPoint(180, 140), QPoint(190, 110), QPoint(200, 110)};
    EXPECT_EQ(layout.Levels[1].Tag, tag);
    // Entries of daily records never move, and a level of kind 8 has no tag.
    EXPECT_EQ(layout.Levels[2].Y, 120);
    EXPECT_FALSE(layout.Levels[2].HasTag);
    EXPECT_EQ(layout.Levels[3].Y, 130);
    EXPECT_TRUE(layout.Levels[3].Line1.isEmpty()) << "a level of kind 9 has no text";

    TGWaterPage right = Page();
    right.DrawToLeft = false;
    TSVO_GWaterPics again;
    const TGWaterLayout toRight = Layout({{1.0, 1}, {1.1, 10}}, right, again);
    const std::array<QPoint, 4> strike = {QPoint(80, 110), QPoint(90, 110), QPoint(100, 140),
                                          QPoint(200, 140)};
    EXPECT_EQ(toRight.Levels[1].Tag, strike);
    EXPECT_EQ(toRight.Levels[0].SignX, 45);
    EXPECT_EQ(toRight.Levels[0].TextX, 110);
}

TEST(GroundwaterLayout, LevelsOutsideThePageOrBelowTheElementAreNotDrawn)
{
    TGWaterPage page = Page();
    page.YWide = 300;
    TSVO_GWaterPics pictures;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TGWaterLayout layout = Layout(
        {{nan, 1}, {-2.0, 1}, {1e12, 1}, {2.5, 1}, {5.0, 1}, {std::numeric_limits<double>::infinity(), 2}},
        page, pictures);
    ASSERT_EQ(layout.Levels.size(), 1u);
    EXPECT_EQ(layout.Levels[0].Picture->LG, 2.5);
    EXPECT_TRUE(layout.Marks.empty());
}

TEST(GroundwaterLayout, TextsOfALevel)
{
    TGWaterPage page = Page();
    page.DrawDataExt = true;
    page.SecondLineHeight = [](const QString&) { return 35; };
    TSVO_GWaterPics pictures;
    pictures.Insert(new TSVO_GWaterPic(3.2, 1, {}, u"\r12.03.2024"_s, u"artesian"_s, 1, -1));
    pictures.Insert(new TSVO_GWaterPic(3.3, 1, {}, u" day 2 "_s, u"note"_s, 2, -1));
    TGWaterLayout layout;
    layout.Compute(pictures, page);
    ASSERT_EQ(layout.Levels.size(), 2u);
    EXPECT_EQ(layout.Levels[0].Line1, u"3.20"_s);
    EXPECT_EQ(layout.Levels[0].Line2, u"12.03.2024 artesian"_s);
    EXPECT_EQ(layout.Levels[0].RunningBottom, 320 + 35);
    // One line of its own: the trimmed date and the extended text join the depth.
    EXPECT_EQ(layout.Levels[1].Line1, u"3.30 day 2 note"_s);
    EXPECT_EQ(layout.Levels[1].Y, 355 + 40);

    page.AbsoluteDepth = true;
    page.NNHoehe = 102.5;
    EXPECT_EQ(TGWaterLayout::DepthText(3.2, page), u"99.30"_s);
    page.ElevationOffset = 1.0;
    EXPECT_EQ(TGWaterLayout::DepthText(3.2, page), u"100.30"_s);
}

// The depth of a level is written with the user's decimal separator, as the layer column's and
// the depth scale's numbers are: one separator on the page.
TEST(GroundwaterLayout, TheDepthTextTakesTheUsersDecimalSeparator)
{
    TWFormatSettings comma;
    comma.DecimalSeparator = u',';
    comma.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(comma);
    TGWaterPage page = Page();
    TSVO_GWaterPics pictures;
    pictures.Insert(new TSVO_GWaterPic(4.35, 1, {}, u"12.03.2024"_s, QString(), 1, -1));
    TGWaterLayout layout;
    layout.Compute(pictures, page);
    ASSERT_EQ(layout.Levels.size(), 1u);
    // The date of the reading is a text of its own and stays as it is.
    EXPECT_EQ(layout.Levels[0].Line1, u"4,35 12.03.2024"_s);
    page.AbsoluteDepth = true;
    page.NNHoehe = 45.3;
    EXPECT_EQ(TGWaterLayout::DepthText(4.35, page), u"40,95"_s);
}

TEST(GroundwaterLayout, ArrowsOfTheKinds)
{
    struct Case
    {
        std::vector<TLevel> Levels;
        uint8_t DrawTRC;
        QStringList Expected;
    };
    const Case cases[] = {
        // Fallen from the level above: down at the level, hanging below the partner.
        {{{1.0, 1}, {2.0, 2}}, 1, {u"down 200"_s, u"hanging 100"_s, u"line 200..130"_s}},
        {{{1.0, 1}, {2.0, 2}}, 4, {u"down 170"_s, u"line 170..100"_s}},
        {{{1.0, 1}, {2.0, 2}}, 2, {}},
        // Risen to the level below.
        {{{1.0, 3}, {2.0, 1}}, 1, {u"up 100"_s, u"standing 200"_s, u"line 100..170"_s}},
        {{{1.0, 3}, {2.0, 1}}, 2, {}},
        // Seeped away: its own arrow 100 below, without a partner.
        {{{1.0, 7}}, 1, {u"down 200"_s, u"hanging 100"_s, u"line 200..130"_s}},
        {{{1.0, 1}, {2.0, 7}}, 22, {u"down 200"_s, u"hanging 100"_s, u"line 200..130"_s}},
        {{{1.0, 7}, {2.0, 1}}, 4, {u"line 200..70"_s}},
        // Layered water: down at the level, up at the partner, a solid or dotted line.
        {{{1.0, 1}, {2.0, 11}}, 1, {u"down 200"_s, u"up 100"_s, u"line 200..100"_s}},
        {{{1.0, 1}, {2.0, 12}}, 1, {u"down 200"_s, u"up 100"_s, u"dotted 200..100"_s}},
        // Mountain and cleft water: a connecting line only.
        {{{1.0, 13}, {3.0, 1}}, 1, {u"line 300..70"_s}},
        {{{1.0, 1}, {2.0, 14}}, 1, {u"line 100..170"_s}},
        // Levels without arrows.
        {{{1.0, 1}, {2.0, 4}, {3.0, 6}, {4.0, 15}, {5.0, 18}}, 1, {}},
    };
    for (const Case& c : cases) {
        TGWaterPage page = Page();
        page.DrawTRC = c.DrawTRC;
        TSVO_GWaterPics pictures;
        const TGWaterLayout layout = Layout(c.Levels, page, pictures);
        EXPECT_EQ(Marks(layout), c.Expected)
            << "kind " << int(c.Levels.back().Kind) << " type " << int(c.DrawTRC);
    }
    // Without signs there are no arrows either, and the text starts at the left edge.
    TGWaterPage page = Page();
    page.DrawSymbol = false;
    page.XPos = 500;
    TSVO_GWaterPics pictures;
    const TGWaterLayout layout = Layout({{1.0, 1}, {2.0, 2}}, page, pictures);
    EXPECT_TRUE(layout.Marks.empty());
    EXPECT_FALSE(layout.Levels[0].HasSign);
    EXPECT_EQ(layout.Levels[0].TextX, 500);
}

TEST(GroundwaterLayout, WidthRules)
{
    // Grows only: two signs, the text and 65.
    EXPECT_EQ(TGWaterLayout::AutoWidth(170, 1, 60), 170);
    EXPECT_EQ(TGWaterLayout::AutoWidth(100, 1, 60), 155);
    EXPECT_EQ(TGWaterLayout::AutoWidth(100, 2, 60), 185);
    EXPECT_EQ(TGWaterLayout::MinElWide(-1), 200);
    EXPECT_EQ(TGWaterLayout::MinElWide(30), 50);
    EXPECT_EQ(TGWaterLayout::MinElWide(120), 120);
}
