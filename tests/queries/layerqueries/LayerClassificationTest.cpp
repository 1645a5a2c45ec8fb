// A layer query classifies the layers of a SEP 3 borehole: every layer record and its components
// are decided by the layer definitions of a classification.
#include "TextTestPrinters.h"

#include "LayerQueryFixture.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerClassificationTest {

// Adds nothing to the fixture; it gives these tests their own suite name. GoogleTest creates a new
// fixture object for each test, so layers and definitions do not carry over.
class LayerClassification : public LayerQueryFixture
{
};

TEST_F(LayerClassification, TheAlwaysTrueReferenceAndTheClauseDecideEveryLayer)
{
    // Each record gives layer number, component number, top, bottom, rock code and sand value, in
    // that order. Component number 0 marks the main layer.
    AddLayers({{1, 0, u"0", u"2", u"G", u"20"}, {2, 0, u"2", u"5", u"S", u"50"}, {3, 0, u"5", u"8", u"G,S", u""}});
    // Definitions are numbered in the order they are added, so "Any" has id 1 and "Gravel" id 2.
    // The expected id lists depend on this order.
    AddDefinition(u"Any"_s, u"$0:"_s);
    AddDefinition(u"Gravel"_s, u"$1:"_s);
    // An empty id list brings every definition added above into the classification.
    const uint16_t all = AddClassification({});
    TSVO_QSchichten layers;
    ASSERT_EQ(Classify(all, layers), TSVQ_ClassError::wlqce_OK);
    ASSERT_EQ(layers.Count(), 3);
    // Each entry lists the ids of the true definitions of one main layer. "G" and "G,S" both
    // satisfy the gravel clause, so layers 1 and 3 get both ids, while "S" gets the always true
    // one alone.
    EXPECT_EQ(TrueIDs(layers), (QStringList{u"1,2"_s, u"1"_s, u"1,2"_s}));
    const double depths[][2] = {{0, 2}, {2, 5}, {5, 8}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(layers.Item(i)->MSchicht->HG, depths[i][0]);
        EXPECT_DOUBLE_EQ(layers.Item(i)->MSchicht->LG, depths[i][1]);
    }
    // Two true definitions: the lower id, not unique.
    const TSVO_WLQExecuteResult first = layers.Item(0)->MSchicht->GetExecuteResult();
    EXPECT_EQ(first.MainID, 1);
    EXPECT_FALSE(first.Unique);
    const TSVO_WLQExecuteResult second = layers.Item(1)->MSchicht->GetExecuteResult();
    EXPECT_EQ(second.MainID, 1);
    EXPECT_TRUE(second.Unique);
    // This set holds clause ids, not definition ids: 1 is the gravel clause, although the
    // definition that uses it has id 2.
    EXPECT_TRUE(layers.Item(0)->MSchicht->CalcLay.TrueClausels.contains(1));
    EXPECT_FALSE(layers.Item(1)->MSchicht->CalcLay.TrueClausels.contains(1));
}

TEST_F(LayerClassification, AnEmptyNumberIsNeitherTrueNorInError)
{
    AddLayers({{1, 0, u"0", u"2", u"G", u"20"}, {2, 0, u"2", u"5", u"S", u""}, {3, 0, u"5", u"8", u"S", u"5"}});
    AddDefinition(u"Sandy"_s, u"$SAND$ > 10"_s);
    const uint16_t all = AddClassification({});
    TSVO_QSchichten layers;
    ASSERT_EQ(Classify(all, layers), TSVQ_ClassError::wlqce_OK);
    // 20 > 10 holds and 5 > 10 does not. The empty value also shows "-", so the list alone cannot
    // tell a false condition from a failed one; the entry below is checked for that.
    EXPECT_EQ(TrueIDs(layers), (QStringList{u"1"_s, u"-"_s, u"-"_s}));
    const TSVQ_CalculatedSingleLayer& empty = layers.Item(1)->MSchicht->CalcLay.CalculatedLayers.at(0);
    EXPECT_FALSE(empty.LayerTrue);
    EXPECT_FALSE(empty.LayerErr);
}

TEST_F(LayerClassification, GroundwaterConditionsAgainstTheHighestLevel)
{
    AddLayers({{1, 0, u"0", u"2", u"G", u""}, {2, 0, u"2", u"5", u"S", u""}, {3, 0, u"5", u"8", u"S", u""}});
    // The four definitions share the always true condition, so the groundwater rule alone decides
    // between them.
    AddDefinition(u"Above"_s, u"$0:"_s, TSVQ_GrundWasser::qlw_oben);
    AddDefinition(u"Below"_s, u"$0:"_s, TSVQ_GrundWasser::qlw_unten);
    AddDefinition(u"Across"_s, u"$0:"_s, TSVQ_GrundWasser::qlw_zwischen);
    AddDefinition(u"Any"_s, u"$0:"_s, TSVQ_GrundWasser::qlw_egal);
    const uint16_t all = AddClassification({});
    {
        // Evaluated before a level exists: the rules that need one fail without an error. The
        // inner scope keeps this result list apart from the one filled later.
        TSVO_QSchichten layers;
        ASSERT_EQ(Classify(all, layers), TSVQ_ClassError::wlqce_OK);
        EXPECT_FALSE(Query->HasGW);
        EXPECT_EQ(TrueIDs(layers), (QStringList{u"4"_s, u"4"_s, u"4"_s})) << "no level: only the free definition";
    }
    // The level is added after a finished evaluation. The next Classify has to read it anew, since
    // HasGW was false until then.
    SetGroundwater(u"5"_s);
    TSVO_QSchichten layers;
    ASSERT_EQ(Classify(all, layers), TSVQ_ClassError::wlqce_OK);
    EXPECT_TRUE(Query->HasGW);
    EXPECT_DOUBLE_EQ(Query->GW, 5.0);
    // Above: bottom <= 5 (layers 1, 2); below and across alike: top >= 5 (layer 3).
    EXPECT_EQ(TrueIDs(layers), (QStringList{u"1,4"_s, u"1,4"_s, u"2,3,4"_s}));
}

TEST_F(LayerClassification, SubLayerRulesOfTheMainLayers)
{
    AddLayers({{1, 0, u"0", u"4", u"S", u""},
               {1, 1, u"1", u"", u"G", u""},
               {1, 2, u"", u"3", u"S", u""},
               {2, 0, u"4", u"6", u"S", u""},
               {3, 0, u"6", u"9", u"S", u""},
               {3, 1, u"7", u"8", u"S", u""}});
    // The condition $0: always holds, so the first two definitions differ by the presence of
    // components alone: id 1 demands them, id 2 forbids them.
    AddDefinition(u"With parts"_s, u"$0:"_s)->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_must);
    AddDefinition(u"Without parts"_s, u"$0:"_s)->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_ohne);
    TWClass_SVQ_Layer* gravelPart = AddDefinition(u"Gravel part"_s, u"$1:"_s);
    gravelPart->LayerSearch()->SetLayerSearch(TSVQ_LayerSearch::qls_subonly);
    TWClass_SVQ_Layer* withGravel = AddDefinition(u"With a gravel part"_s, u"$0:"_s);
    withGravel->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_can);
    // Id 3 is the gravel part defined just above. Definition 4 therefore depends on the result of
    // definition 3 for the components of the same main layer.
    withGravel->LayerSearch()->LayerSubMust()->AddID(3);
    // The classification lists 1, 2 and 4; 3 is decided for the sub-layer rule only.
    const uint16_t classes = AddClassification({1, 2, 4});
    TSVO_QSchichten layers;
    ASSERT_EQ(Classify(classes, layers), TSVQ_ClassError::wlqce_OK);
    // Definition 3 is pulled in because definition 4 refers to it. The ids are kept in rising
    // order, with 3 placed between 2 and 4.
    EXPECT_EQ(Query->ClassLayers, (std::vector<uint16_t>{1, 2, 3, 4}));
    ASSERT_EQ(layers.Count(), 3);
    EXPECT_EQ(layers.Item(0)->SubSchichten.size(), 2u);
    EXPECT_EQ(layers.Item(1)->SubSchichten.size(), 0u);
    EXPECT_EQ(layers.Item(2)->SubSchichten.size(), 1u);
    // Layer 1 has components, one of them gravel, so 1 and 4 hold. Layer 2 has none, which leaves
    // 2. Layer 3 has a component but no gravel, so 4 fails and 1 remains.
    EXPECT_EQ(TrueIDs(layers), (QStringList{u"1,4"_s, u"2"_s, u"1"_s}));
    // The gravel component took its bottom from the main layer; the definition only the sub-layer
    // rule needed dropped out, the free ones hold for it too.
    const TSVO_QSSchicht& part = *layers.Item(0)->SubSchichten[0];
    EXPECT_TRUE(part.IsSub);
    // The top of 1 was recorded and the bottom of 4 was not. The two flags below keep that
    // difference, because the depths alone no longer show it.
    EXPECT_DOUBLE_EQ(part.HG, 1.0);
    EXPECT_DOUBLE_EQ(part.LG, 4.0);
    EXPECT_TRUE(part.LGTCalc);
    EXPECT_FALSE(part.HGTCalc);
    EXPECT_EQ(TrueIDsOf(part), u"1,2,4"_s);
    EXPECT_EQ(TrueIDsOf(*layers.Item(0)->SubSchichten[1]), u"1,2,4"_s);
}

TEST_F(LayerClassification, AResultNeedingADerivedDepthGivesNoValue)
{
    // The first component lacks its bottom and the second its top, so each has one recorded and
    // one derived depth.
    AddLayers({{1, 0, u"0", u"4", u"S", u""}, {1, 1, u"1", u"", u"S", u""}, {1, 2, u"", u"3", u"S", u""}});
    TWClass_SVQ_Layer* bottom = AddDefinition(u"Bottom"_s, u"$0:"_s);
    // Definition 1 reads the bottom and definition 2 the top. Every component can therefore
    // compute one result and has to refuse the other.
    bottom->LayerResult()->SetResultExpression(u"$DEPTHTO$ * 2"_s);
    TWClass_SVQ_Layer* top = AddDefinition(u"Top"_s, u"$0:"_s);
    top->LayerResult()->SetResultExpression(u"$DEPTHFROM$ + 10"_s);
    const uint16_t all = AddClassification({});
    TSVO_QSchichten layers;
    ASSERT_EQ(Classify(all, layers), TSVQ_ClassError::wlqce_OK);
    ASSERT_EQ(layers.Count(), 1);
    const auto& main = layers.Item(0)->MSchicht->CalcLay.CalculatedLayers;
    ASSERT_EQ(main.size(), 2u);
    EXPECT_FALSE(main[0].ExprErr);
    // The main layer has both depths recorded: 4 * 2 = 8 here, and 0 + 10 = 10 for the top.
    EXPECT_DOUBLE_EQ(main[0].ExprValue, 8.0);
    EXPECT_DOUBLE_EQ(main[1].ExprValue, 10.0);
    const auto& ownTop = layers.Item(0)->SubSchichten[0]->CalcLay.CalculatedLayers;
    // The component still satisfies the definition; just its result fails. Code that uses
    // ExprValue has to check ExprErr, since the 0 stored on failure looks like a normal value.
    EXPECT_TRUE(ownTop[0].LayerTrue);
    EXPECT_TRUE(ownTop[0].ExprErr) << "the bottom is derived";
    EXPECT_DOUBLE_EQ(ownTop[0].ExprValue, 0.0);
    EXPECT_FALSE(ownTop[1].ExprErr);
    // The recorded top of 1 gives 1 + 10 = 11, so one refused result does not spoil the other in
    // the same record.
    EXPECT_DOUBLE_EQ(ownTop[1].ExprValue, 11.0);
    const auto& ownBottom = layers.Item(0)->SubSchichten[1]->CalcLay.CalculatedLayers;
    EXPECT_FALSE(ownBottom[0].ExprErr);
    // The recorded bottom of 3 gives 3 * 2 = 6.
    EXPECT_DOUBLE_EQ(ownBottom[0].ExprValue, 6.0);
    EXPECT_TRUE(ownBottom[1].ExprErr) << "the top is derived";
}

TEST_F(LayerClassification, RangesCollectTheOverlapAndAZeroRangeNothing)
{
    AddLayers({{1, 0, u"0", u"2", u"G", u""}, {2, 0, u"2", u"5", u"S", u""}, {3, 0, u"5", u"8", u"S", u""}});
    AddDefinition(u"Any"_s, u"$0:"_s);
    const uint16_t all = AddClassification({});
    {
        TSVO_QSchichten layers;
        // The range 3 to 3 lies inside layer 2, yet nothing is collected, and the evaluation still
        // counts as successful.
        EXPECT_EQ(Classify(all, layers, true, 3.0, 3.0), TSVQ_ClassError::wlqce_OK);
        EXPECT_EQ(layers.Count(), 0);
    }
    TSVO_QSchichten layers;
    ASSERT_EQ(Classify(all, layers, true, 1.0, 6.0), TSVQ_ClassError::wlqce_OK);
    ASSERT_EQ(layers.Count(), 3);
    // The range 1 to 6 cuts the first and last layer: 0-2 becomes 1-2 and 5-8 becomes 5-6, while
    // 2-5 stays whole.
    const double ranges[][2] = {{1, 2}, {2, 5}, {5, 6}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(layers.Item(i)->MSchicht->RangeHG, ranges[i][0]);
        EXPECT_DOUBLE_EQ(layers.Item(i)->MSchicht->RangeLG, ranges[i][1]);
    }
    EXPECT_DOUBLE_EQ(layers.Item(2)->MSchicht->LG, 8.0) << "the layer keeps its own depths";
}

TEST_F(LayerClassification, AFailedDefinitionStaysFailedWhateverFollows)
{
    AddLayers({{1, 0, u"0", u"2", u"G", u""}});
    // The open bracket makes this condition impossible to evaluate. It comes first, so a later
    // success could overwrite its error.
    AddDefinition(u"Broken"_s, u"$0: and ("_s);
    AddDefinition(u"Any"_s, u"$0:"_s);
    const uint16_t all = AddClassification({});
    TSVO_QSchichten layers;
    // The return value reports the error, but the layers are delivered all the same. The entries
    // tell which definition failed.
    EXPECT_EQ(Classify(all, layers), TSVQ_ClassError::wlqce_calc);
    ASSERT_EQ(layers.Count(), 1);
    const auto& entries = layers.Item(0)->MSchicht->CalcLay.CalculatedLayers;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].LayerErr);
    EXPECT_FALSE(entries[0].LayerTrue);
    EXPECT_FALSE(entries[1].LayerErr);
    EXPECT_TRUE(entries[1].LayerTrue);
}

TEST_F(LayerClassification, WrongOperationsObjectsAndASecondEvaluation)
{
    AddLayers({{1, 0, u"0", u"2", u"G", u""}});
    AddDefinition(u"Any"_s, u"$0:"_s);
    const uint16_t all = AddClassification({});
    TSVO_QSchichten layers;
    // The id one above the sole classification does not exist, so the operation is refused.
    EXPECT_EQ(Classify(static_cast<uint16_t>(all + 1), layers), TSVQ_ClassError::wlqce_opid);
    Query->SetObjectTypeDesc(u"BOREHOLE"_s);
    EXPECT_EQ(Classify(all, layers), TSVQ_ClassError::wlqce_loctype);
    EXPECT_EQ(layers.Count(), 0);
    // The type is set back so that the next call gets past the type check and can fail for the
    // running evaluation alone.
    Query->SetObjectTypeDesc(u"abdbsep3"_s);
    {
        // While this object lives, the query counts as being evaluated. Leaving the block ends
        // that, which the last Classify below relies on.
        TSVQ_EvaluationScope running(*Query);
        try {
            Classify(all, layers);
            ADD_FAILURE() << "a second evaluation ran";
        } catch (const EBorlexError& e) {
            // The number is compared because other failures also arrive as EBorlexError and would
            // otherwise pass as the expected refusal.
            EXPECT_EQ(e.WDError(), 11140);
        }
    }
    EXPECT_EQ(Classify(all, layers), TSVQ_ClassError::wlqce_OK) << "the first evaluation has ended";
    EXPECT_EQ(layers.Count(), 1);
}

} // namespace LayerClassificationTest
