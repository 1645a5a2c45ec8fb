#include "../TTestGroupChild.h"
#include "BorlexTestSupport.h"
#include "GraphicDocumentFixtures.h"
#include "TW_FakeGraphicNotify.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TWLO_BackStep.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString GraphicKey = u"ChildWindows\\GRFMAIN"_s;
constexpr uint16_t TextDelete = 1519;

// A registry of its own and the editor options at their defaults; a layout with a rectangle and
// its undo prepared.
class GraphicUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        Graphic = GraphicFixtures::LayoutWithRectangle();
        Graphic->SetNotifySink(&Sink);
        Graphic->PrepareBackFunction();
    }
    void TearDown() override
    {
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    // One edit: the description changes and a step is written.
    void Edit(const QString& description)
    {
        Graphic->SetDescription(description);
        Graphic->StoreToBackStream(QString(), TextDelete, true);
    }
    void Undo()
    {
        auto previous = Graphic->CreateUndoDocument();
        ASSERT_TRUE(previous);
        Graphic = std::move(previous);
    }
    QString StepDescription(int32_t position) const
    {
        TBorlexStream stream(Graphic->BackSteps()->TheSteps.at(size_t(position - 1))->TheStream->Data());
        auto state = TW_Borlex::CreateRoot<TWClass_Graphic>();
        state->LoadBorlexClassFromStream(stream);
        return state->Description();
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    TW_FakeGraphicNotify Sink;
    std::unique_ptr<TWClass_Graphic> Graphic;
};

TEST_F(GraphicUndo, WithTheDefaultsSixStatesAreKeptAndTheOldestGoesFirst)
{
    ASSERT_EQ(Graphic->GetBackStepCount(), 1);
    EXPECT_EQ(Graphic->GetActBackStep(), 1);
    EXPECT_FALSE(Graphic->AllowBack());
    for (int i = 1; i <= 5; ++i)
        Edit(u"Edit %1"_s.arg(i));
    EXPECT_EQ(Graphic->GetBackStepCount(), 6);
    EXPECT_EQ(StepDescription(1), QString());
    // The seventh state takes the place of the first.
    Edit(u"Edit 6"_s);
    EXPECT_EQ(Graphic->GetBackStepCount(), 6);
    EXPECT_EQ(Graphic->GetActBackStep(), 6);
    EXPECT_EQ(StepDescription(1), u"Edit 1"_s);
    EXPECT_EQ(StepDescription(6), u"Edit 6"_s);
    EXPECT_TRUE(Graphic->AllowBack());
    EXPECT_FALSE(Graphic->AllowRecall());
    // All but the newest count against the memory.
    qint64 older = 0;
    for (int i = 0; i < 5; ++i)
        older += Graphic->BackSteps()->TheSteps[size_t(i)]->TheStream->Size();
    EXPECT_EQ(Graphic->GetBackStepMemory(), older);
}

TEST_F(GraphicUndo, AnEditAfterTwoUndosDropsTheRedoBranch)
{
    Edit(u"One"_s);
    Edit(u"Two"_s);
    Edit(u"Three"_s);
    Undo();
    Undo();
    EXPECT_EQ(Graphic->Description(), u"One"_s);
    EXPECT_EQ(Graphic->GetActBackStep(), 2);
    EXPECT_TRUE(Graphic->AllowRecall());
    auto next = Graphic->CreateRedoDocument();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Description(), u"Two"_s);
    Graphic = std::move(next);
    Undo();
    Edit(u"Other"_s);
    EXPECT_EQ(Graphic->GetBackStepCount(), 3);
    EXPECT_EQ(Graphic->GetActBackStep(), 3);
    EXPECT_FALSE(Graphic->AllowRecall());
    EXPECT_EQ(Graphic->CreateRedoDocument(), nullptr);
    EXPECT_EQ(StepDescription(2), u"One"_s);
    EXPECT_EQ(StepDescription(3), u"Other"_s);
}

TEST_F(GraphicUndo, TheReplacementKeepsWhatTheWindowsDocumentIs)
{
    Graphic->SaveToFile(FFolder.filePath(u"log.WLO"_s));
    Graphic->PrepareBackFunction();
    Edit(u"Changed"_s);
    Graphic->IsBadGraph = true;
    Graphic->IsChangedGraph = true;
    const uint16_t session = Graphic->SessionID();
    // A step holds the graphic form, whatever the kind.
    EXPECT_EQ(Graphic->BackSteps()->TheSteps.back()->TheStream->Data().mid(4, 15), "Borlex20-CADGRF");
    EXPECT_TRUE(Graphic->IsLayout());
    Undo();
    EXPECT_TRUE(Graphic->IsLayout());
    EXPECT_EQ(Graphic->SessionID(), session);
    EXPECT_EQ(Graphic->ClassFileName(), FFolder.filePath(u"log.WLO"_s));
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_FALSE(Graphic->IsNewGraph);
    EXPECT_FALSE(Graphic->IsChangedGraph);
    EXPECT_EQ(Graphic->NotifySink(), &Sink);
    EXPECT_EQ(Graphic->GraphicObjects()->Count(), 1);
}

TEST_F(GraphicUndo, TheStoredLimitsOfTheEditorOptions)
{
    ExtReg_WriteInteger(GraphicKey, u"Graphic"_s, u"UndoStepCount"_s, 0);
    ExtReg_WriteInteger(GraphicKey, u"Graphic"_s, u"UndoStepMemory"_s, 50);
    ReadGraphicEditorOptions();
    EXPECT_EQ(GraphicEditorOptions().UndoStepCount, 1);
    EXPECT_EQ(GraphicEditorOptions().UndoStepMemory, 5120000);
    Graphic->PrepareBackFunction();
    Edit(u"One"_s);
    Edit(u"Two"_s);
    EXPECT_EQ(Graphic->GetBackStepCount(), 1);
    EXPECT_FALSE(Graphic->AllowBack());
    EXPECT_EQ(Graphic->CreateUndoDocument(), nullptr);
}

TEST_F(GraphicUndo, TheMemoryLimitDropsTheOldestSteps)
{
    const qint64 stepSize = Graphic->BackSteps()->TheSteps.front()->TheStream->Size();
    // Room for three steps and a bit.
    GraphicEditorOptions().UndoStepMemory = 3 * stepSize + stepSize / 2;
    for (int i = 1; i <= 5; ++i)
        Edit(u"Edit %1"_s.arg(i));
    EXPECT_LE(Graphic->BackSteps()->Memory(true), 4 * stepSize + 16 * 5);
    EXPECT_EQ(Graphic->GetBackStepCount(), 4);
    EXPECT_EQ(Graphic->GetActBackStep(), 4);
    EXPECT_EQ(StepDescription(4), u"Edit 5"_s);
    // Trimming keeps within the count as well.
    GraphicEditorOptions().UndoStepCount = 2;
    Graphic->FreezeBackStream();
    EXPECT_EQ(Graphic->GetBackStepCount(), 2);
    EXPECT_EQ(Graphic->GetActBackStep(), 2);
}

TEST_F(GraphicUndo, TheMenuCaptionNamesTheStepOrThePropertyChange)
{
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_Graphic>()->GetBackStepMenuName(), u"&Undo\tCtrl+Z"_s);
    Edit(u"One"_s);
    EXPECT_EQ(Graphic->GetBackStepMenuName(), u"&Undo: Delete element(s)\tCtrl+Z"_s);
    Graphic->W4_SelectedElement = Graphic->GraphicObjects()->ElementAt(0);
    Graphic->IsChangedGraph = true;
    EXPECT_TRUE(Graphic->BackStepInProps());
    EXPECT_EQ(Graphic->GetBackStepMenuName(), u"&Undo: Rectangle 1 change\tCtrl+Z"_s);
    Graphic->StoreToBackStream(u"Prefix "_s, 0, true);
    Graphic->IsChangedGraph = false;
    EXPECT_EQ(Graphic->GetBackStepMenuName(), u"&Undo: Prefix \tCtrl+Z"_s);
}

TEST_F(GraphicUndo, AFailedStepWriteLeavesEverythingAsItWas)
{
    Edit(u"One"_s);
    // An element of a class without a class number cannot be stored.
    auto* unstorable = Graphic->GraphicObjects()->AddClassToCollection<TTestGroupChild>();
    const std::vector<QByteArray> steps = [&] {
        std::vector<QByteArray> bytes;
        for (const auto& step : Graphic->BackSteps()->TheSteps)
            bytes.push_back(step->TheStream->Data());
        return bytes;
    }();
    Graphic->SetDescription(u"Two"_s);
    EXPECT_NO_THROW(Graphic->StoreToBackStream(QString(), TextDelete, true));
    ASSERT_EQ(Graphic->GetBackStepCount(), int32_t(steps.size()));
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(Graphic->BackSteps()->TheSteps[i]->TheStream->Data(), steps[i]);
    EXPECT_EQ(Graphic->GetActBackStep(), 2);
    EXPECT_EQ(Graphic->Description(), u"Two"_s);
    EXPECT_TRUE(Graphic->IsLayout());
    EXPECT_EQ(Graphic->GraphicOptions(), Graphic->ReferenzGraphicOptions());
    EXPECT_TRUE(Graphic->NotHasGraphicState(gsta_InBackStepStore));
    EXPECT_EQ(Graphic->GraphicObjects()->ElementAt(1), unstorable);
}

TEST_F(GraphicUndo, AStepOfDamagedBytesRaisesAndTheDocumentKeepsItsSteps)
{
    Edit(u"One"_s);
    TBorlexStream& first = *Graphic->BackSteps()->TheSteps.front()->TheStream;
    first.SetData(first.Data().left(first.Size() / 2));
    EXPECT_EQ(ErrorNumberOf([&] { Graphic->CreateUndoDocument(); }), 1631);
    ASSERT_NE(Graphic->BackSteps(), nullptr);
    EXPECT_EQ(Graphic->GetBackStepCount(), 2);
    EXPECT_EQ(Graphic->GetActBackStep(), 2);
    EXPECT_EQ(Graphic->Description(), u"One"_s);
}

} // namespace
