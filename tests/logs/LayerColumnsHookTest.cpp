// The graphic document asks its layer columns through the log-column hook: the section tool of a
// document picks the layer under a point of its layer column; the preview's text translation and
// macro reach the column's text parameters.

#include "LayerColumnFixture.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogColumnsHook.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "measurementdata/TW_LoadedBorlexObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace LayerColumnsHookTestDetail {

using namespace LayerColumnFixture;

// A document with B1 in an object frame at 1:100 and its layer column, calculated; the hook
// installed for the test's lifetime.
class LayerColumnsHook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before anything that can fail. GoogleTest runs TearDown even after a fatal
        // failure in SetUp, and FPrevious must hold the earlier hook by then.
        FPrevious = IBorlexLogColumns::Install(&FHook);
        QString whyNot;
        ASSERT_TRUE(Stored.Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Frame = Graphic->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        Frame->SetElementPosition(200, 100, 750, 1100);
        TWClass_ScaleParams* scale = Frame->Scale();
        // With automatic scale and range off, the column shows 0 to 10 m at 1:100, which is the
        // 1000 units YOf counts on.
        scale->SetAutoScale(false);
        scale->SetScale(100);
        scale->SetAutoRange(false);
        scale->SetRangeFrom(0);
        scale->SetRangeTo(10);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        // release() ends the unique pointer's hold on the object; from here it is reached through
        // loaded, which moves into the frame below.
        loaded->Initialize(Stored.TakeLoaded().release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;
        Log = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
        Log->SetElementPosition(200, 100, 750, 1100);
        Log->LogParams()->LogDataSource()->SetDataSource(TStoredBorehole::LayerTable);
        TWClass_LogTextMacro* macro = Log->LogParams()->LogText()->LogTextMacro();
        macro->SetTextType(TWB_WhatText::UserDef);
        macro->SetTextMacro(u"$PETRO$"_s);
        Log->CreateElementPictures();
        // Pictures, master element and calculation follow in this order; the picks in the tests
        // need the calculated positions.
        Frame->CALC_SetMasterElement();
        TWO_DeviceContext information(nullptr);
        Log->CalcDraw(information);
        ASSERT_TRUE(Log->CalcOK);
    }
    void TearDown() override { IBorlexLogColumns::Install(FPrevious); }

    int32_t YOf(double depth) const
    {
        // Starts from the column's own calculated position, not from a fixed number, so it may be
        // used only after SetUp has finished: 2.1 m lies 210 units below the column's top.
        return Log->Basic()->YPos() + Log->Basic()->BasePY() + static_cast<int32_t>(std::lround(depth / 0.01));
    }

    // A member, because the installed pointer must stay valid until TearDown has put the earlier
    // hook back.
    TLogColumnsHook FHook;
    const IBorlexLogColumns* FPrevious = nullptr;
    TStoredBorehole Stored;
    // Declared after FHook and Stored and therefore destroyed before them. Frame and Log are plain
    // pointers to elements inside this document.
    std::unique_ptr<TWClass_Graphic> Graphic;
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawLog* Log = nullptr;
};

TEST_F(LayerColumnsHook, TheSectionToolOfTheDocumentPicksTheLayerUnderThePoint)
{
    // Ten units inside the left edge, so that the pick below at x - 20 falls ten units outside it.
    const int32_t x = Log->Basic()->BeginPX() + 10;
    // 3 m lies in the third layer (2.10 to 4.80 m).
    Graphic->FindSectionToolLayer(QPoint(x, YOf(3.0)), false);
    ASSERT_EQ(Graphic->SectionTool().Count(), 1);
    const TGO_SectionToolItem& item = *Graphic->SectionTool().Item(0);
    EXPECT_EQ(item.GraphicElement, Log);
    // Layers count from zero, so the third one has index 2.
    EXPECT_EQ(item.LayerSign.MainSigns[0].Index, Log->FLayerPics->At(2)->FillSign.MainSigns[0].Index);
    // The item covers the whole layer, 210 to 480 units below the top, not just the picked point
    // at 300.
    EXPECT_EQ(item.RightInfo.RightRect.Top, YOf(2.1));
    EXPECT_EQ(item.RightInfo.RightRect.Bottom, YOf(4.8));
    // With Shift the pick extends to the layer under the next point.
    Graphic->FindSectionToolLayer(QPoint(x, YOf(6.0)), true);
    // The count stays at one: the existing item grows down to 7.5 m, the bottom of the layer at 6
    // m, and no second item is added.
    ASSERT_EQ(Graphic->SectionTool().Count(), 1);
    EXPECT_EQ(Graphic->SectionTool().Item(0)->RightInfo.RightRect.Bottom, YOf(7.5));
    // Beside the column nothing is picked.
    Graphic->ResetSectionTool();
    // The depth is the one that hit a layer before and the tool has just been emptied, so only the
    // sideways position can explain the empty result.
    Graphic->FindSectionToolLayer(QPoint(x - 20, YOf(3.0)), false);
    EXPECT_EQ(Graphic->SectionTool().Count(), 0);
}

TEST_F(LayerColumnsHook, TheTextTranslationAndMacroAreTheColumns)
{
    const IBorlexLogColumns& hook = IBorlexLogColumns::Current();
    // Written through the interface and read back from the column's own options, to show that both
    // reach the same parameter.
    hook.SetLogTextTranslation(*Log, 3);
    EXPECT_EQ(Log->LogParams()->LogText()->LogTextOptions()->TextTRC(), 3);
    // The macro comes back as it was set, with its placeholder not replaced by a soil name.
    EXPECT_EQ(hook.LogTextMacro(*Log), u"$PETRO$"_s);
    // Another kind of element is left alone.
    auto other = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
    TGO_SectionTool tool;
    EXPECT_FALSE(hook.FindSectionToolLayer(*other, tool, nullptr, QPoint(0, 0), false));
    EXPECT_TRUE(hook.LogTextMacro(*other).isEmpty());
}

// Runs without the fixture, so no hook of a test is installed when it starts.
TEST(LayerColumnsHookInstall, InstallAndRemovePutBackWhatWasThere)
{
    const IBorlexLogColumns* before = &IBorlexLogColumns::Current();
    TLogColumnsHook::Install();
    // A dynamic_cast of a pointer gives null for another type, so this tests the kind of the
    // current hook.
    EXPECT_NE(dynamic_cast<const TLogColumnsHook*>(&IBorlexLogColumns::Current()), nullptr);
    TLogColumnsHook::Remove();
    // Compares addresses: the very same object has to be current again, not just one of the same
    // kind.
    EXPECT_EQ(&IBorlexLogColumns::Current(), before);
}

} // namespace LayerColumnsHookTestDetail
