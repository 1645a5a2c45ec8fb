// The settings pages of a report's grain-size sheets in the class edit panel, offscreen: the basic
// cell width is shown in whole units and kept in tenths, the header captions follow the header
// switch.
#include "BorlexTestSupport.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/ui/TWFRM_ReportGrainConfigA.h"
#include "reports/ui/TWFRM_ReportGrainConfigMain.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportGrainFramesTestDetail {

class TReportFrames
{
public:
    TReportFrames() : FSaved(FrameClassRegistry())
    {
        FrameClassRegistry().RegisterClass<TWClass_ReportGrainConfigA, TWFRM_ReportGrainConfigA>();
        FrameClassRegistry().RegisterClass<TWClass_ReportGrainConfigF, TWFRM_ReportGrainConfigF>();
        FrameClassRegistry().RegisterClass<TWClass_ReportGrainConfigMain, TWFRM_ReportGrainConfigMain>();
    }
    ~TReportFrames() { FrameClassRegistry() = FSaved; }
    TReportFrames(const TReportFrames&) = delete;
    TReportFrames& operator=(const TReportFrames&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

template <class F> F* ShownIn(TBorlexClassEditPanel& panel, TW_Borlex* object)
{
    panel.resize(700, 600);
    panel.show();
    panel.InitLink({}, false);
    panel.InitClassConnection(object);
    panel.SetEditMode(true);
    for (TBorlexCaptionPanel* caption : panel.FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(caption)))
            return frame;
    return nullptr;
}

void TypeOver(TBorlexSpinEdit* edit, const QString& text)
{
    QTest::keyClick(edit->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit->Editor(), text);
}

}

using namespace ReportGrainFramesTestDetail;

TEST(ReportGrainFrames, TheCellWidthIsShownInWholeUnitsAndKeptInTenths)
{
    TReportFrames frames;
    auto config = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigA>();
    ASSERT_EQ(config->BasicCellWide(), 193);
    TBorlexClassEditPanel panel;
    auto* frame = ShownIn<TWFRM_ReportGrainConfigA>(panel, config.get());
    ASSERT_NE(frame, nullptr);
    // 193 shows 19 and stays 193 while untouched.
    EXPECT_EQ(frame->EDBasicWide()->IntValue(), 19);
    EXPECT_EQ(config->BasicCellWide(), 193);
    TypeOver(frame->EDBasicWide(), u"19"_s);
    EXPECT_EQ(config->BasicCellWide(), 190);
    TypeOver(frame->EDDecimals(), u"3"_s);
    EXPECT_EQ(config->Decimals(), 3);
    // A caption as typed.
    QTest::keyClicks(frame->TbxRow(2), u" x"_s);
    EXPECT_TRUE(config->Row(2).endsWith(u" x"_s));
    // Without a header all eight captions are closed.
    QTest::mouseClick(frame->CbxDrawHeader(), Qt::LeftButton, {}, QPoint(4, frame->CbxDrawHeader()->height() / 2));
    EXPECT_EQ(config->DrawHeader(), 0);
    for (int row = 1; row <= TWClass_ReportGrainConfigA::RowCount; ++row)
        EXPECT_FALSE(frame->TbxRow(row)->isEnabled()) << row;
}

TEST(ReportGrainFrames, TheSieveSheetKeepsItsShareOfTheTotalSampleOpen)
{
    TReportFrames frames;
    auto config = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigF>();
    EXPECT_EQ(config->Row(5), LocalizedString(4829));
    TBorlexClassEditPanel panel;
    auto* frame = ShownIn<TWFRM_ReportGrainConfigF>(panel, config.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDBasicWide()->IntValue(), 19);
    QTest::mouseClick(frame->CbxDrawHeader(), Qt::LeftButton, {}, QPoint(4, frame->CbxDrawHeader()->height() / 2));
    EXPECT_EQ(config->DrawHeader(), 0);
    for (int row = 1; row <= 4; ++row)
        EXPECT_FALSE(frame->TbxRow(row)->isEnabled()) << row;
    EXPECT_TRUE(frame->TbxRow(5)->isEnabled());
}

TEST(ReportGrainFrames, TheParameterLineTakesItsTextAndWidth)
{
    TReportFrames frames;
    auto config = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigMain>();
    TBorlexClassEditPanel panel;
    auto* frame = ShownIn<TWFRM_ReportGrainConfigMain>(panel, config.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->TbxWide()->IntValue(), 350);
    QTest::keyClicks(frame->MemParams(), u"U = $%GRAIN_U$"_s);
    EXPECT_EQ(config->Params(), u"U = $%GRAIN_U$"_s);
    TypeOver(frame->TbxWide(), u"420"_s);
    EXPECT_EQ(config->Wide(), 420u);
    EXPECT_FALSE(frame->BtnCreate()->toolTip().isEmpty());
    EXPECT_FALSE(frame->BtnCreate()->icon().isNull());
}
