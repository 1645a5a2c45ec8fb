// The pictures a layer column gets from a layer query: each layer with the signs of its classes.
#include "TextTestPrinters.h"

#include "LayerQueryFixture.h"
#include "SignLibrariesScope.h"
#include "logdata/TSVO_LayerPics.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerSignsTest {

class LayerSigns : public LayerQueryFixture
{
};

TEST_F(LayerSigns, FiveTrueClassesDrawFourSignsAndListAllFive)
{
    TSignLibrariesScope signs;
    AddLayers({{1, 0, u"0", u"2", u"G", u"1"}, {2, 0, u"2", u"5", u"S", u"1"}, {3, 0, u"5", u"7", u"S", u"9"}});
    // Definition n holds for sand 1 (layers 1 and 2); the sixth only for gravel (layer 1).
    for (int n = 1; n <= 5; ++n) {
        TWClass_SVQ_Layer* layer = AddDefinition(u"Class "_s + QString::number(n), u"$SAND$ = 1"_s);
        IBorlexSignLibraries::Current().SetVectorSign(*layer->LayerSign(), u"BRLXDEF"_s, static_cast<uint16_t>(10 + n),
                                                      0x000010u * static_cast<uint32_t>(n), 0xFFFF00u);
    }
    TWClass_SVQ_Layer* gravel = AddDefinition(u"Gravel"_s, u"$1:"_s);
    gravel->LayerResult()->SetResultExpression(u"2.5"_s);
    IBorlexSignLibraries::Current().SetVectorSign(*gravel->LayerSign(), u"BRLXDEF"_s, 30, 0x0000FFu, 0x00FF00u);
    const uint16_t five = AddClassification({1, 2, 3, 4, 5});
    const uint16_t one = AddClassification({6});
    TSVO_LayerPics pictures;
    ASSERT_EQ(Query->SVQ_CalcClassificationSign(*Object, TSVQ_Operation::wlqo_class,
                                                *Object->TABLES_FindTable(u"S3LAYERS"_s), true, 0.0, 0.0, five,
                                                nullptr, nullptr, pictures),
              TSVQ_ClassError::wlqce_OK);
    ASSERT_EQ(pictures.Count(), 3);
    const TSVO_LayerPic& first = *pictures.At(0);
    EXPECT_DOUBLE_EQ(first.HG, 0.0);
    EXPECT_DOUBLE_EQ(first.LG, 2.0);
    ASSERT_EQ(first.FillSign.MainSignsC, 4);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(first.FillSign.MainSigns[i].Index, static_cast<int32_t>(11 + i));
        EXPECT_EQ(first.FillSign.MainSigns[i].Quantity, 4);
        EXPECT_EQ(first.FillSign.MainSigns[i].SignColor, 0x000010u * static_cast<uint32_t>(i + 1));
        EXPECT_EQ(first.FillSign.MainSigns[i].BackColor, 0xFFFF00u);
    }
    ASSERT_NE(first.WLQParams, nullptr);
    EXPECT_EQ(first.WLQParams->GetValue(0), u"1; 2; 3; 4; 5"_s);
    EXPECT_EQ(first.WLQParams->GetValue(1), u"Class 1; Class 2; Class 3; Class 4; Class 5"_s);
    EXPECT_EQ(first.WLQParams->GetValue(2), QString()) << "no value for more than one class";
    EXPECT_EQ(pictures.At(2)->FillSign.MainSignsC, 0) << "no class holds";

    // One class: its sign with the share 1 and its value.
    TSVO_LayerPics single;
    ASSERT_EQ(Query->SVQ_CalcClassificationSign(*Object, TSVQ_Operation::wlqo_class,
                                                *Object->TABLES_FindTable(u"S3LAYERS"_s), true, 0.0, 0.0, one,
                                                nullptr, nullptr, single),
              TSVQ_ClassError::wlqce_OK);
    ASSERT_EQ(single.At(0)->FillSign.MainSignsC, 1);
    EXPECT_EQ(single.At(0)->FillSign.MainSigns[0].Index, 30);
    EXPECT_EQ(single.At(0)->FillSign.MainSigns[0].Quantity, 1);
    EXPECT_EQ(single.At(0)->WLQParams->GetValue(2), u"2.5000"_s);
    // A calculation draws nothing; a failed evaluation neither.
    TSVO_LayerPics none;
    EXPECT_EQ(Query->SVQ_CalcClassificationSign(*Object, TSVQ_Operation::wlqo_calculation,
                                                *Object->TABLES_FindTable(u"S3LAYERS"_s), true, 0.0, 0.0, one,
                                                nullptr, nullptr, none),
              TSVQ_ClassError::wlqce_opid);
    AddDefinition(u"Broken"_s, u"$0: and ("_s);
    const uint16_t broken = AddClassification({7});
    EXPECT_EQ(Query->SVQ_CalcClassificationSign(*Object, TSVQ_Operation::wlqo_class,
                                                *Object->TABLES_FindTable(u"S3LAYERS"_s), true, 0.0, 0.0, broken,
                                                nullptr, nullptr, none),
              TSVQ_ClassError::wlqce_calc);
    EXPECT_EQ(none.Count(), 0);
}

} // namespace LayerSignsTest
