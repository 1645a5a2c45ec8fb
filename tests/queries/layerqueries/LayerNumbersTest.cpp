// Geothermal values of classified layers, their interval means and the calculations over a
// definition's layers.
#include "TextTestPrinters.h"

#include "LayerQueryFixture.h"
#include "foundation/errors/EBorlexError.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerNumbersTest {

// Definitions A (SAND 1: dry 1.5, wet 2.25, unknown 2) and B (SAND 2: unknown 4), C (SAND 3) that no
// layer holds; a geothermal evaluation over all of them.
class LayerNumbers : public LayerQueryFixture
{
protected:
    void SetUp() override
    {
        LayerQueryFixture::SetUp();
        AddDefinition(u"A"_s, u"$SAND$ = 1"_s)->LayerResult()->SetResultParams(u"DRY=1,5\r\nWET=2,25\r\nUNK=2"_s);
        AddDefinition(u"B"_s, u"$SAND$ = 2"_s)->LayerResult()->SetResultParams(u"DRY=3\r\nWET=3\r\nUNK=4"_s);
        AddDefinition(u"C"_s, u"$SAND$ = 3"_s);
        const uint16_t all = AddClassification({});
        Geothermic = Query->Execute()->Geothermics()->AddClassToCollection<TWClass_SVQ_Geothermic>();
        Geothermic->SetGeothermicName(u"Heat"_s);
        Geothermic->SetBasisID(all);
        Geothermic->SetExpressionWithoutWater(u"$DRY$"_s);
        Geothermic->SetExpressionWithWater(u"$WET$"_s);
        Geothermic->SetExpressionUnknownWater(u"$UNK$"_s);
        Options = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    }
    TSVQ_ClassError Evaluate(TSVO_QSchichten& parts)
    {
        return Query->SVQ_INT_CalcGeothermicSchichten(*Object, Geothermic->GeothermicID(),
                                                      *Object->TABLES_FindTable(u"S3LAYERS"_s), nullptr, false, false,
                                                      0.0, 0.0, *Options, nullptr, parts);
    }
    // "top-bottom value" per part, "top-bottom -" for a part without value.
    static QStringList Parts(const TSVO_QSchichten& parts, bool text = false)
    {
        QStringList out;
        for (qsizetype i = 0; i < parts.Count(); ++i) {
            const TSVO_QSSchicht& part = *parts.Item(i)->MSchicht;
            out.append(QString::number(part.RangeHG) + u'-' + QString::number(part.RangeLG) + u' ' +
                       (part.GeothermicValueError
                            ? u"-"_s
                            : QString::number(text ? part.GeothermicValueText : part.GeothermicValue)));
        }
        return out;
    }
    TWClass_SVQ_Calculation* AddCalculation(TSVQ_CalcBasis basis, uint16_t basisID, const QString& expression)
    {
        auto* calculation = Query->Execute()->Calculations()->AddClassToCollection<TWClass_SVQ_Calculation>();
        calculation->SetCalculationName(u"Sum"_s);
        calculation->SetCalculationBasis(basis);
        calculation->SetBasisID(basisID);
        calculation->SetExpression(expression);
        return calculation;
    }

    TWClass_SVQ_Geothermic* Geothermic = nullptr;
    std::unique_ptr<TWClass_LogLayerQueryGeothermic> Options;
};

TEST_F(LayerNumbers, TheGroundwaterLevelCutsTheLayers)
{
    AddLayers({{1, 0, u"0", u"2", u"S", u"1"}, {2, 0, u"2", u"8", u"S", u"1"}});
    {
        TSVO_QSchichten parts;
        ASSERT_EQ(Evaluate(parts), TSVQ_ClassError::wlqce_OK);
        EXPECT_EQ(Parts(parts), (QStringList{u"0-2 2"_s, u"2-8 2"_s})) << "no level: the unknown formula";
    }
    TWClass_Record* level = AddTestRecord(*Object->TABLES_TableNeeded(u"S3GRUNDW"_s), {u"7"_s, QString(), QString(), u"5"_s});
    {
        TSVO_QSchichten parts;
        ASSERT_EQ(Evaluate(parts), TSVQ_ClassError::wlqce_OK);
        EXPECT_EQ(Parts(parts), (QStringList{u"0-2 1.5"_s, u"2-5 1.5"_s, u"5-8 2.25"_s}));
    }
    level->SetValue(3, u"0"_s);
    TSVO_QSchichten parts;
    ASSERT_EQ(Evaluate(parts), TSVQ_ClassError::wlqce_OK);
    EXPECT_EQ(Parts(parts), (QStringList{u"0-2 2.25"_s, u"2-8 2.25"_s})) << "a level at 0: all below it";
}

TEST_F(LayerNumbers, IntervalMeansNeedCoveredIntervalsUnlessUnknownLayersAreIgnored)
{
    AddLayers({{1, 0, u"0", u"20", u"S", u"1"}, {2, 0, u"20", u"40", u"S", u"2"}, {3, 0, u"40", u"45", u"S", u"1"}});
    Options->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    Options->SetIntervalls(u"40,50"_s);
    {
        TSVO_QSchichten parts;
        ASSERT_EQ(Evaluate(parts), TSVQ_ClassError::wlqce_OK);
        // (2 * 20 + 4 * 20) / 40 and 2 over 40 to 45.
        EXPECT_EQ(Parts(parts), (QStringList{u"0-40 3"_s, u"40-45 2"_s}));
    }
    Options->SetGeothermicText(TLayerQueryGeothermicText::lqgtv_sum);
    {
        TSVO_QSchichten parts;
        ASSERT_EQ(Evaluate(parts), TSVQ_ClassError::wlqce_OK);
        EXPECT_EQ(Parts(parts, true), (QStringList{u"0-40 120"_s, u"40-45 10"_s}));
    }
    Options->SetGeothermicText(TLayerQueryGeothermicText::lqgtv_specific);
    // The bottom layer holds no definition.
    Object->TABLES_FindTable(u"S3LAYERS"_s)->GetRecord(2)->SetValue(7, u"9"_s);
    {
        TSVO_QSchichten parts;
        ASSERT_EQ(Evaluate(parts), TSVQ_ClassError::wlqce_OK);
        EXPECT_EQ(Parts(parts), (QStringList{u"0-40 3"_s, u"40-45 -"_s}));
    }
    Options->SetIgnoreUnknownLayers(true);
    TSVO_QSchichten parts;
    ASSERT_EQ(Evaluate(parts), TSVQ_ClassError::wlqce_OK);
    EXPECT_EQ(Parts(parts), (QStringList{u"0-40 3"_s, u"40-45 0"_s}));
    Options->SetIntervalls(u"x"_s);
    TSVO_QSchichten none;
    EXPECT_EQ(Evaluate(none), TSVQ_ClassError::wlqce_params);
}

TEST_F(LayerNumbers, CalculationsOverTheLayersOfADefinition)
{
    AddLayers({{1, 0, u"0", u"2", u"S", u"1"}, {2, 0, u"2", u"3", u"S", u"2"}, {3, 0, u"3", u"6", u"S", u"1"}});
    const auto run = [this](const TWClass_SVQ_Calculation* calculation, TSVO_QSchichten& items) {
        return Query->SVQ_INT_CalcCalculationSchichten(*Object, calculation->CalculationID(),
                                                       *Object->TABLES_FindTable(u"S3LAYERS"_s), items);
    };
    const qsizetype classifications = Query->Execute()->Classifications()->Count();
    {
        TSVO_QSchichten items;
        ASSERT_EQ(run(AddCalculation(TSVQ_CalcBasis::qlc_layer, 1, u"$%COUNT$ * 100 + $SAND@SUM$"_s), items),
                  TSVQ_ClassError::wlqce_OK);
        ASSERT_EQ(items.Count(), 1);
        const TSVO_QSSchicht& item = *items.Item(0)->MSchicht;
        EXPECT_EQ(item.PaketID, 1);
        EXPECT_EQ(item.GenDetails.size(), 3u) << "every layer, true or not";
        EXPECT_FALSE(item.PaketExprError);
        EXPECT_DOUBLE_EQ(item.PaketExprValue, 202.0);
    }
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), classifications) << "the temporary one went again";
    {
        TSVO_QSchichten items;
        ASSERT_EQ(run(AddCalculation(TSVQ_CalcBasis::qlc_layer, 3, u"$%COUNT$"_s), items), TSVQ_ClassError::wlqce_OK);
        ASSERT_EQ(items.Count(), 1);
        EXPECT_FALSE(items.Item(0)->MSchicht->PaketExprError);
        EXPECT_DOUBLE_EQ(items.Item(0)->MSchicht->PaketExprValue, 0.0);
    }
    {
        TSVO_QSchichten items;
        ASSERT_EQ(run(AddCalculation(TSVQ_CalcBasis::qlc_geothermic, Geothermic->GeothermicID(), QString()), items),
                  TSVQ_ClassError::wlqce_OK);
        ASSERT_EQ(items.Count(), 1);
        // (2 * 2 + 4 * 1 + 2 * 3) / 6 over the 6 m the layers reach.
        EXPECT_FALSE(items.Item(0)->MSchicht->PaketExprError);
        EXPECT_NEAR(items.Item(0)->MSchicht->PaketExprValue, 14.0 / 6.0, 1e-12);
    }
    TSVO_QSchichten items;
    EXPECT_EQ(run(AddCalculation(TSVQ_CalcBasis::qlc_MultiClassification, 1, QString()), items),
              TSVQ_ClassError::wlqce_opid);
    EXPECT_EQ(items.Count(), 0);
}

TEST_F(LayerNumbers, TheMeanOfOneLayerIsWrittenWithAPoint)
{
    AddLayers({{1, 0, u"0", u"2", u"S", u"1"}, {2, 0, u"2", u"8", u"S", u"1"}, {3, 0, u"8", u"9", u"S", u"9"}});
    SetGroundwater(u"5"_s);
    const TWClass_Table& table = *Object->TABLES_FindTable(u"S3LAYERS"_s);
    EXPECT_EQ(Query->GeothermicMeanOfLayer(*Object, Geothermic->GeothermicID(), table, *table.GetRecord(1)), u"1.875"_s);
    EXPECT_EQ(Query->GeothermicMeanOfLayer(*Object, Geothermic->GeothermicID(), table, *table.GetRecord(2)), QString())
        << "no definition holds";
}

// The "%WLQ" variable reads the query from its file: kind 5 gives the layer's mean, another kind
// nothing, and a file that is not there raises its error.
TEST_F(LayerNumbers, TheVariableOfALayerReadsTheMeanFromTheQueryFile)
{
    AddLayers({{1, 0, u"0", u"2", u"S", u"1"}, {2, 0, u"2", u"8", u"S", u"1"}, {3, 0, u"8", u"9", u"S", u"9"}});
    SetGroundwater(u"5"_s);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"GEOTHERMAL.WLQ"_s);
    Query->SaveToWLQFile(file);
    TSVQ_LayerQueries registry(folder.path());
    const TWClass_Table& table = *Object->TABLES_FindTable(u"S3LAYERS"_s);
    const int32_t id = Geothermic->GeothermicID();
    EXPECT_EQ(registry.LOCVAR_Macro(file, 5, id, *Object, table, *table.GetRecord(1)), u"1.875"_s);
    EXPECT_EQ(registry.LOCVAR_Macro(file, 5, id, *Object, table, *table.GetRecord(2)), QString());
    EXPECT_EQ(registry.LOCVAR_Macro(file, 1, id, *Object, table, *table.GetRecord(1)), QString());
    EXPECT_THROW(registry.LOCVAR_Macro(folder.filePath(u"NONE.WLQ"_s), 5, id, *Object, table, *table.GetRecord(1)),
                 EBorlexError);
}

} // namespace LayerNumbersTest

