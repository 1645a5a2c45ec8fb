/*
 * Checks that a group can set aside the children that came from an embedded layout and later put
 * them back where they were, and that an object frame does the same with its frame queries. The
 * calls belong in a fixed order: save to the buffer, take out a layer, restore from the buffer.
 * Outside that order, taking out and restoring change nothing. The fixture builds a frame with
 * mixed content, and its two name lists make the order of children and queries comparable.
 */
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "graphics/elements/base/TW_GraphicBasic.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GroupEmbeddedLayoutsTestCases {

// A frame with the children a, b (layer 1, from an embedded layout), c and the frame queries
// "own" and "inserted" (from the embedded layout on layer 1).
class GroupEmbeddedLayouts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FGraphic = TW_FakeGraphic::Create();
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        FFrame->Add(TTestGroupChild::Create(WLOT_DrawText, u"a"_s, 0, 0, 10, 10));
        // b stands between a and c, so putting it back at the end instead of in its place would
        // show in the list of names.
        FFrame->Add(TTestGroupChild::Create(WLOT_DrawText, u"b"_s, 0, 0, 10, 10))->Basic()->SetLayer(1);
        FFrame->Add(TTestGroupChild::Create(WLOT_DrawText, u"c"_s, 0, 0, 10, 10));
        TWClass_WQSingleQueries& queries = *FFrame->FrameQueries()->Queries();
        queries.AddSingleQuery()->SetQueryName(u"own"_s);
        TWClass_WQSingleQuery* inserted = queries.AddSingleQuery();
        inserted->SetQueryName(u"inserted"_s);
        // Queries have no Basic layer as children do; this field ties them to the embedded layout.
        inserted->EmbeddedLayoutLayer = 1;
    }

    QStringList Children() const
    {
        QStringList names;
        for (qsizetype i = 0; i < FFrame->ChildCount(); ++i)
            names.append(FFrame->ChildAt(i)->Basic()->ElementName());
        return names;
    }

    QStringList Queries() const
    {
        QStringList names;
        const TWClass_WQSingleQueries& queries = *FFrame->FrameQueries()->Queries();
        for (qsizetype i = 0; i < queries.Count(); ++i)
            names.append(queries.Item(i)->QueryName());
        return names;
    }

    // Owns the frame, so FFrame is valid only as long as this lives.
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    TW_TestObjectFrame* FFrame = nullptr;
};

TEST_F(GroupEmbeddedLayouts, WhatCameFromAnEmbeddedLayoutLeavesForTheStoreAndComesBackInItsPlace)
{
    // Kept to prove that the very same object returns and not a copy, so pointers held elsewhere
    // survive the round trip.
    const TWClass_GraphicElementar* b = FFrame->ChildAt(1);
    FFrame->EMDLAYOUTS_SaveToBuffer();
    FFrame->EMDLAYOUTS_TakeOutLayer(1);
    EXPECT_EQ(Children(), QStringList({u"a"_s, u"c"_s}));
    EXPECT_EQ(Queries(), QStringList{u"own"_s});
    // Another layer takes nothing more.
    FFrame->EMDLAYOUTS_TakeOutLayer(2);
    EXPECT_EQ(Children(), QStringList({u"a"_s, u"c"_s}));
    FFrame->EMDLAYOUTS_RestoreFromBuffer();
    EXPECT_EQ(Children(), QStringList({u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(FFrame->ChildAt(1), b);
    EXPECT_EQ(Queries(), QStringList({u"own"_s, u"inserted"_s}));
    // Restoring again, or taking out without a buffer, changes nothing.
    FFrame->EMDLAYOUTS_RestoreFromBuffer();
    // b is still on layer 1, but the restore has used up the buffer, so it stays.
    FFrame->EMDLAYOUTS_TakeOutLayer(1);
    EXPECT_EQ(Children(), QStringList({u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(Queries(), QStringList({u"own"_s, u"inserted"_s}));
}

TEST_F(GroupEmbeddedLayouts, APlainGroupBuffersItsChildrenAlone)
{
    // A plain group has no frame queries, so children are all it has to save.
    auto* group = FGraphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    // x is the first child, so restoring must insert it at index 0, in front of y.
    group->Add(TTestGroupChild::Create(WLOT_DrawText, u"x"_s, 0, 0, 10, 10))->Basic()->SetLayer(3);
    group->Add(TTestGroupChild::Create(WLOT_DrawText, u"y"_s, 0, 0, 10, 10));
    group->EMDLAYOUTS_SaveToBuffer();
    group->EMDLAYOUTS_TakeOutLayer(3);
    ASSERT_EQ(group->ChildCount(), 1);
    EXPECT_EQ(group->ChildAt(0)->Basic()->ElementName(), u"y"_s);
    group->EMDLAYOUTS_RestoreFromBuffer();
    ASSERT_EQ(group->ChildCount(), 2);
    EXPECT_EQ(group->ChildAt(0)->Basic()->ElementName(), u"x"_s);
}

TEST(GroupEmbeddedLayoutBuffer, AGroupGoneWhileStoringTakesWhatWasTakenOutAlong)
{
    // The sanitizers of the test build report a leak or a double free of the child taken out.
    auto group = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    group->Add(TTestGroupChild::Create(WLOT_DrawText, u"x"_s, 0, 0, 10, 10))->Basic()->SetLayer(3);
    group->EMDLAYOUTS_SaveToBuffer();
    group->EMDLAYOUTS_TakeOutLayer(3);
    EXPECT_EQ(group->ChildCount(), 0);
    // The child is in the buffer and not restored, so the group's end has to free it, exactly
    // once.
    group.reset();
}

} // namespace GroupEmbeddedLayoutsTestCases
