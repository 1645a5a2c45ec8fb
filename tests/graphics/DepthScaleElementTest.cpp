// The depth-scale element in a frame beside its master log: its calculation, width, the ticks of
// each page, what it draws and its problems without a master.

#include "TTestDepthElement.h"
#include "TW_FakeGraphicGroup.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_TickLine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A frame at 1:100 with a log of 0 to 10 m as its master, 1000 units high, and a depth scale beside.
struct TFrameWithScale
{
    TFrameWithScale()
    {
        Frame = TW_FakeGraphicGroup::Create();
        Scale = Frame->WithScaleParams();
        // Automatic scale and range are switched off so that the fixed end of 10 set below holds.
        // In the 0.1 mm units of an A4 page of 2100 by 2970, the log's height of 1000 is 100 mm,
        // and 10 m on 100 mm is the 1:100 named above.
        Scale->SetAutoScale(false);
        Scale->SetAutoRange(false);
        Scale->SetRangeTo(10);
        Log = Frame->Add(TW_Borlex::CreateRoot<TTestDepthElement>());
        Log->SetElementPosition(400, 100, 500, 1000);
        Log->Pictures = {{0, 10}};
        Log->IsMaster = true;
        // The master is marked in two places, by the log's own flag and by the frame's pointer.
        // The test without a master clears both.
        Frame->Master = Log;
        Depth = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawDepthScale>());
        Depth->SetElementPosition(100, 100, 200, 1000);
    }
    // Runs the log before the depth scale, because the scale reads its master's result: with a
    // master whose CalcOK is false it stops with CalcError 1.
    void Calculate()
    {
        TWO_DeviceContext information(nullptr);
        Log->DoCalculation(information, false);
        Depth->CalcDraw(information);
    }
    // Lays out page 1 again from the last calculation and returns the tick labels in order. The
    // decimal comma becomes a point, so the expected texts hold under either number format. The
    // list stays empty if the layout fails, so callers check for that before they use first() or
    // last().
    QStringList Labels()
    {
        TLogDepthTicks ticks;
        QStringList labels;
        if (Depth->LayoutPage(1, ticks))
            for (const TLogDepthTick& tick : ticks.Ticks)
                labels.append(QString(tick.Label).replace(u',', u'.'));
        return labels;
    }

    std::unique_ptr<TW_FakeGraphicGroup> Frame;
    TWClass_ScaleParams* Scale = nullptr;
    TTestDepthElement* Log = nullptr;
    TWClass_DrawDepthScale* Depth = nullptr;
};

// Measures a row of the digit 8 in the scale's own font on a page of the element's size. The
// expected widths therefore follow whatever font is in use instead of being fixed numbers.
int32_t LabelWidth(const TWClass_DrawDepthScale& depth, int chars)
{
    const TWO_System page = TWO_System::CreatePage(depth.GetGraphPageFX(), depth.GetGraphPageFY());
    int32_t high = 0;
    int32_t wide = 0;
    depth.DrawParam()->Text()->Schriftart()->GetTextExtend(&page, QString(chars, u'8'), high, wide);
    return wide;
}

} // namespace

TEST(DepthScaleElement, FollowsItsMasterAndTakesTheWidthOfItsLabels)
{
    TFrameWithScale frame;
    frame.Calculate();
    ASSERT_TRUE(frame.Log->CalcOK);
    ASSERT_TRUE(frame.Depth->CalcOK);
    EXPECT_EQ(frame.Depth->Basic()->XPos(), 100);
    // Four characters are the longest label, "10.0"; the other 20 units are margin. The width of
    // 200 given by the fixture is replaced by this one.
    EXPECT_EQ(frame.Depth->Basic()->XWide(), LabelWidth(*frame.Depth, 4) + 20);
    // The main tick spans the element, the help tick its fixed length.
    EXPECT_EQ(frame.Depth->DrawParam()->Graphic()->MainTick()->TickLength(), frame.Depth->Basic()->XWide());
    EXPECT_EQ(frame.Depth->DrawParam()->Graphic()->HelpTick()->TickLength(), 15);
    const QStringList labels = frame.Labels();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first(), u"0.0"_s);
    EXPECT_EQ(labels.last(), u"10.0"_s);
    // One label per metre from 0 to 10 with both ends counted makes 11.
    EXPECT_EQ(labels.size(), 11);

    // Labels on the left with a band: the right edge stays.
    frame.Depth->DrawParam()->Text()->SetTickOrientation(TDepthScaleTickOrientation::dsto_left);
    frame.Depth->DrawParam()->Graphic()->SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
    // Taken after the first calculation and before the second, as the next call moves the left
    // edge. The band adds 10 to the width, so with the right edge held XPos goes from 100 to 90.
    const int32_t right = frame.Depth->Basic()->XPos() + frame.Depth->Basic()->XWide();
    frame.Calculate();
    ASSERT_TRUE(frame.Depth->CalcOK);
    EXPECT_EQ(frame.Depth->Basic()->XPos() + frame.Depth->Basic()->XWide(), right);
    EXPECT_EQ(frame.Depth->Basic()->XWide(), LabelWidth(*frame.Depth, 4) + 10 + 20);
}

TEST(DepthScaleElement, DrawsItsTicksAndLabelsOnThePage)
{
    TFrameWithScale frame;
    frame.Depth->DrawParam()->Axis()->SetAnzahlTeil(1);
    frame.Calculate();
    ASSERT_TRUE(frame.Depth->CalcOK);
    QStringList recorded;
    // With a list as second argument the context records what is drawn as text, so the test needs
    // no real device.
    TWO_DeviceContext dc(nullptr, &recorded);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    frame.Depth->DrawToDevice(&dc, nullptr, world, options);
    const QString all = recorded.join(u'\n').replace(u',', u'.');
    for (const QString& label : {u"0.0"_s, u"5.0"_s, u"10.0"_s})
        EXPECT_TRUE(all.contains(label)) << label.toStdString() << "\n" << all.toStdString();
    EXPECT_FALSE(recorded.isEmpty());
}

TEST(DepthScaleElement, WithoutAMasterItIsNotCalculatedAndSaysWhy)
{
    TFrameWithScale frame;
    frame.Frame->Master = nullptr;
    frame.Log->IsMaster = false;
    frame.Depth->CalcDraw(*std::make_unique<TWO_DeviceContext>(nullptr));
    EXPECT_FALSE(frame.Depth->CalcOK);
    // The two failures have their own codes: 10 when there is no master, 1 when there is one
    // without a calculation. GetProblemInfo turns them into different message numbers.
    EXPECT_EQ(frame.Depth->CalcError, 10);
    TWL_ProblemInfo problem;
    frame.Depth->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1312);
    EXPECT_EQ(problem.TheLoesung, 1313);

    // A master that is not calculated.
    TFrameWithScale notCalculated;
    // Set by hand, and only the scale is calculated afterwards. The fixture's Calculate() would
    // run the log's calculation too and so undo the state under test.
    notCalculated.Log->CalcOK = false;
    TWO_DeviceContext information(nullptr);
    notCalculated.Depth->CalcDraw(information);
    EXPECT_EQ(notCalculated.Depth->CalcError, 1);
    notCalculated.Depth->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1194);

    // Not drawn: the no-data outline in blue, there being no object.
    QStringList recorded;
    // The context goes on writing to this same list in both drawings below, which is why the list
    // is emptied between them.
    TWO_DeviceContext dc(nullptr, &recorded);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = WLDT_Screen;
    options.NoDataScreen = true;
    frame.Depth->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    EXPECT_FALSE(recorded.isEmpty());
    const QString all = recorded.join(u'\n');
    EXPECT_FALSE(all.contains(u"0.0"_s)) << "no labels without a calculation";
    // Without the no-data marks nothing at all.
    recorded.clear();
    options.NoDataScreen = false;
    frame.Depth->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), options);
    EXPECT_TRUE(recorded.isEmpty());
}

TEST(DepthScaleElement, MinimumWidthAndStyle)
{
    TFrameWithScale frame;
    int32_t wide = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    frame.Depth->GetMinElWide(-1, wide, top, bottom);
    EXPECT_EQ(wide, 200);
    // An input of 30 comes back as 50, the same 20 units of margin as in the calculated width.
    // With -1 the answer is 200, equal to the width set by the fixture.
    frame.Depth->GetMinElWide(30, wide, top, bottom);
    EXPECT_EQ(wide, 50);
    frame.Depth->Basic()->SetStyle(0xFF);
    frame.Depth->CheckStyle();
    // Only bits 4 and 16 are taken away: 0xFF becomes 0xEB and the other six bits stay.
    EXPECT_EQ(frame.Depth->Basic()->Style(), 0xFF & ~(4 | 16));
    EXPECT_EQ(frame.Depth->Basic()->Ident(), WLOT_DrawDepthScale);
    // Stored in layouts under its class number, and read back with its parameters.
    frame.Depth->DrawParam()->Axis()->SetStep(2.5);
    const std::unique_ptr<TW_Borlex> loaded = TW_ClassRegistry::Current().CreateClassByNumber(228);
    // Has to stop the test on failure, since the static_cast below relies on the object being of
    // this class.
    ASSERT_NE(dynamic_cast<TWClass_DrawDepthScale*>(loaded.get()), nullptr);
    loaded->LoadFromBytes(frame.Depth->SaveToBytes());
    // 2.5 has an exact binary form, so the stored value can be compared without a tolerance.
    EXPECT_EQ(static_cast<TWClass_DrawDepthScale*>(loaded.get())->DrawParam()->Axis()->Step(), 2.5);
}
