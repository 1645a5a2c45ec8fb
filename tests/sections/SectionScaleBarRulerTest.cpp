#include "SectionTestSupport.h"

#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "sections/section/TW_DrawSectionHorScale.h"
#include "sections/section/TW_DrawSectionObjectInfo.h"
#include "sections/section/TW_SectionHorScale.h"
#include "sections/section/TW_SectionHorScaleGraphic.h"
#include "sections/section/TW_SectionHorScalePosition.h"
#include "sections/section/TW_SectionObjectInfo.h"
#include "sections/section/TW_SectionObjectInfoOptions.h"
#include "sections/section/TW_SectionObjectTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionScaleBarRulerTestDetail {

// What an element list of plain elements holds: its texts with their anchor x, its lines and its
// rectangles.
struct TDrawn
{
    struct TText
    {
        QString Text;
        int32_t X;
        int32_t Y;
    };
    std::vector<TText> Texts;
    std::vector<TWRect> Lines;
    std::vector<TWRect> Rectangles;

    QStringList TextStrings() const
    {
        QStringList texts;
        for (const TText& text : Texts)
            texts.append(text.Text);
        return texts;
    }
    // The x of the vertical lines (ticks and separators), in drawing order.
    std::vector<int32_t> VerticalLineX() const
    {
        std::vector<int32_t> xs;
        for (const TWRect& line : Lines)
            if (line.Left == line.Right && line.Top != line.Bottom)
                xs.push_back(line.Left);
        return xs;
    }
};

TDrawn Record(TWClass_GraphicElementar& element)
{
    auto list = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    TWO_System world;
    element.DRAW_GetElementList(list.get(), world, 1);
    TDrawn drawn;
    for (qsizetype i = 0; i < list->Count(); ++i) {
        TWClass_GraphicElementar* item = list->ElementAt(i);
        const TWClass_GraphicBasic* basic = item ? item->Basic() : nullptr;
        if (!basic)
            continue;
        const TWRect rect{basic->XPos(), basic->YPos(), basic->XPos() + basic->XWide(),
                          basic->YPos() + basic->YWide()};
        if (auto* text = dynamic_cast<TWClass_DrawText*>(item))
            drawn.Texts.push_back(
                {text->TextParams()->Text(), basic->XPos() + basic->XWide() / 2, basic->YPos()});
        else if (dynamic_cast<TWClass_DrawLine*>(item))
            drawn.Lines.push_back(rect);
        else if (dynamic_cast<TWClass_DrawRectangle*>(item))
            drawn.Rectangles.push_back(rect);
    }
    return drawn;
}

// A scale bar in a graphic, 2000 page units wide at (1000, 2000), of the section scale.
struct TScaleBar
{
    explicit TScaleBar(double horizontalScale)
    {
        Bar = Document.Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawSectionHorScale>();
        Position()->SetSectionHorScale(horizontalScale);
        Bar->SetElementPosition(1000, 2000, 2000, 75);
    }
    TWClass_SectionHorScalePosition* Position() const
    {
        return Bar->SectionHorScale()->SectionHorScalePosition();
    }
    TWClass_SectionHorScaleGraphic* Look() const { return Bar->SectionHorScale()->SectionHorScaleGraphic(); }

    TSectionDocument Document;
    TWClass_DrawSectionHorScale* Bar = nullptr;
};

} // namespace SectionScaleBarRulerTestDetail

using namespace SectionScaleBarRulerTestDetail;

// The bar takes the first round length of 1, 2 or 5 times a power of ten that is not shorter
// than its shortest length, in kilometres or miles once metres or feet reach a thousand or a mile.
TEST(SectionScaleBar, ItsLengthIsTheNextRoundWorldLength)
{
    struct TCase
    {
        double Scale;
        QString Unit;
        double WorldUnits;
        int32_t Length;
        QString Symbol;
        QString EndLabel;
    };
    const TCase cases[] = {
        {1000, u"m"_s, 50, 500, u"m"_s, u"50 m"_s},
        {25000, u"m"_s, 2, 800, u"km"_s, u"2 km"_s},
        {200000, u"ft"_s, 2, 528, u"mi"_s, u"2 mi"_s},
        // Another symbol never changes its unit.
        {25000, u"yd"_s, 2000, 800, u"yd"_s, u"2000 yd"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Scale);
        TScaleBar scale(c.Scale);
        scale.Look()->SetUnitSymbol(c.Unit);
        scale.Bar->CalculateLength();
        EXPECT_DOUBLE_EQ(scale.Bar->FDisplayWorldUnits, c.WorldUnits);
        EXPECT_EQ(scale.Bar->FDisplayLength, c.Length);
        EXPECT_EQ(scale.Bar->FFinalUnitSymbol, c.Symbol);
        EXPECT_EQ(Record(*scale.Bar).TextStrings().last(), c.EndLabel);
    }
}

// Halves give a middle tick and label, quarters three; any other count only the end ticks. The
// first half of the band is its edge line, the second half a filled rectangle.
TEST(SectionScaleBar, DivisionsGiveTicksAndLabels)
{
    struct TCase
    {
        int16_t Divisions;
        QStringList Labels;
        std::vector<int32_t> Ticks;
        size_t Filled;
    };
    // Length 500 at the right edge of the element: x0 = 1000 + 1500.
    const TCase cases[] = {
        {2, {u"0"_s, u"25"_s, u"50 m"_s}, {2500, 2750, 3000}, 1},
        {4, {u"0"_s, u"12.5"_s, u"25"_s, u"37.5"_s, u"50 m"_s}, {2500, 2625, 2750, 2875, 3000}, 2},
        {3, {u"0"_s, u"50 m"_s}, {2500, 3000}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Divisions);
        TScaleBar scale(1000);
        scale.Look()->SetDivisions(c.Divisions);
        scale.Bar->CalculateLength();
        const TDrawn drawn = Record(*scale.Bar);
        EXPECT_EQ(drawn.TextStrings(), c.Labels);
        std::vector<int32_t> ticks = drawn.VerticalLineX();
        std::sort(ticks.begin(), ticks.end());
        EXPECT_EQ(ticks, c.Ticks);
        EXPECT_EQ(drawn.Rectangles.size(), c.Filled);
        for (const TDrawn::TText& text : drawn.Texts)
            EXPECT_TRUE(std::find(c.Ticks.begin(), c.Ticks.end(), text.X) != c.Ticks.end())
                << text.Text.toStdString() << " is not centred on a tick";
    }
}

// The bar stands at the left edge of its element for 0 % and at the right edge for 100 %.
TEST(SectionScaleBar, RelativePositionMovesTheBarWithinTheElement)
{
    for (const auto& [percent, x0] :
         std::vector<std::pair<int16_t, int32_t>>{{0, 1000}, {50, 1750}, {100, 2500}}) {
        SCOPED_TRACE(percent);
        TScaleBar scale(1000);
        scale.Position()->SetRelativeHorPosition(percent);
        scale.Look()->SetScaleStyle(TSectionHorScaleStyle::shscales_simple);
        scale.Bar->CalculateLength();
        const TDrawn drawn = Record(*scale.Bar);
        ASSERT_FALSE(drawn.Lines.empty());
        // The bar line comes first: from x0 along the element's bottom (labels at the top).
        EXPECT_EQ(drawn.Lines.front().Left, x0);
        EXPECT_EQ(drawn.Lines.front().Right, x0 + 500);
        EXPECT_EQ(drawn.Lines.front().Top, 2075);
        EXPECT_TRUE(drawn.Rectangles.empty());
    }
}

// The ruler writes each text midway to the next object with a separator at every object; the
// last text stands at its own object; empty texts still get their separator.
TEST(SectionDistanceRuler, TextsStandBetweenTheObjects)
{
    TSectionDocument document;
    auto* ruler = document.Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawSectionObjectInfo>();
    ruler->SetElementPosition(300, 3000, 2600, 100);
    TWClass_SectionObjectTexts* texts = ruler->SectionObjectInfo()->SectionObjectTexts();
    texts->AddText(500, u"50.00"_s);
    texts->AddText(1000, u"70.00"_s);
    texts->AddText(1700, QString());
    texts->AddText(2500, u"last"_s);
    TDrawn drawn = Record(*ruler);
    ASSERT_EQ(drawn.Rectangles.size(), 1u);
    EXPECT_EQ(drawn.Rectangles.front().Left, 300);
    EXPECT_EQ(drawn.Rectangles.front().Right, 2900);
    ASSERT_EQ(drawn.Texts.size(), 4u);
    EXPECT_EQ(drawn.Texts[0].Text, u"Distance:"_s);
    const std::vector<std::pair<QString, int32_t>> expected = {
        {u"50.00"_s, 750}, {u"70.00"_s, 1350}, {u"last"_s, 2500}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(drawn.Texts[i + 1].Text, expected[i].first);
        EXPECT_NEAR(drawn.Texts[i + 1].X, expected[i].second, 1);
    }
    EXPECT_EQ(drawn.VerticalLineX(), (std::vector<int32_t>{500, 1000, 1700, 2500}));
    // The text line is centred in the band.
    EXPECT_EQ(drawn.Texts[1].Y, 3000 + (100 - ruler->FLastTextHeight) / 2);

    ruler->SectionObjectInfo()->SectionObjectInfoOptions()->SetTextPositionType(
        TSectionObjectInfoTextPosition::spoitp_BelowObject);
    drawn = Record(*ruler);
    EXPECT_NEAR(drawn.Texts[1].X, 500, 1);
    EXPECT_NEAR(drawn.Texts[2].X, 1000, 1);
    EXPECT_TRUE(drawn.VerticalLineX().empty());
}
