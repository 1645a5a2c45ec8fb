// A grain-size analysis stored as class XML in the "G78" record of a borehole's sample, in a
// registered database on each backend: the grain series of the measurement data reads it, with
// its points and legend texts; a text that is no analysis gives no series and stays as stored.
#include "GrainSampleDatabase.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class GrainSeriesDatabase : public GrainSampleDatabaseTest
{
};

TEST_P(GrainSeriesDatabase, TheSeriesOfASampleWithG1)
{
    const QString text = GrainAnalysisG1Text();
    BORLEX_OPEN_GRAIN_SAMPLE_OR_END(text);
    // What was stored is read back as it was written.
    EXPECT_EQ(StoredText(), Printed(text));
    auto points = PointsTable();
    TGrainLegendMacros legend({u"U = $%grain_u$"_s, u"U = %GRAIN_U"_s, u"$%GRAINDg$ $%GRAINKf_Hazen$"_s});
    auto curveAreas = TW_Borlex::CreateRoot<TWClass_GrainConfCurveAreas>();
    auto polyCurve = TW_Borlex::CreateRoot(*TW_ClassRegistry::Current().GetBorlexClass(
        TW_ClassRegistry::Current().GetBorlexClassGUID(u"TWClass_PolyCurve"_s)));
    List->MakeGrainSerie(Object.get(), u"One"_s, Invid, QString(), &legend, *points, curveAreas.get(),
                         polyCurve.get(), true);
    ASSERT_EQ(points->RecordCount(), 11);
    EXPECT_EQ(points->GetRecord(0)->GetValue(0), u"0.063000"_s);
    EXPECT_EQ(points->GetRecord(0)->GetValue(1), u"3.000000"_s);
    EXPECT_EQ(points->GetRecord(10)->GetValue(0), u"63.000000"_s);
    EXPECT_EQ(points->GetRecord(10)->GetValue(1), u"100.000000"_s);
    EXPECT_EQ(legend.Texts[0], u"U = 9.6970"_s);
    EXPECT_EQ(legend.Texts[1], u"U = %GRAIN_U"_s);
    EXPECT_EQ(legend.Texts[2], u"0.19 U>5"_s);
    // The analysis of the record, written again, is the same text.
    const qsizetype field = ResultField();
    ASSERT_GE(field, 0);
    std::unique_ptr<TW_Borlex> read = List->GetGrainMain(Invid, field);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->SaveToClassXMLString(), text);
    EXPECT_NE(dynamic_cast<IMesdataGrainAnalysis*>(read.get()), nullptr);
}

TEST_P(GrainSeriesDatabase, ATextThatIsNoAnalysisGivesNoSeries)
{
    const QString text = u"<TWClass_Graphic><x/></TWClass_Graphic> not an analysis"_s;
    BORLEX_OPEN_GRAIN_SAMPLE_OR_END(text);
    auto points = PointsTable();
    TGrainLegendMacros legend({u"U = $%GRAIN_U$"_s});
    List->MakeGrainSerie(Object.get(), u"One"_s, Invid, QString(), &legend, *points, nullptr, nullptr, true);
    EXPECT_EQ(points->RecordCount(), 0);
    EXPECT_EQ(legend.Texts[0], u"U = $%GRAIN_U$"_s);
    ASSERT_GE(ResultField(), 0);
    EXPECT_EQ(List->GetGrainMain(Invid, ResultField()), nullptr);
    EXPECT_EQ(StoredText(), Printed(text));
    // Without the object or for an INVID of no sample nothing is loaded.
    List->MakeGrainSerie(nullptr, u"One"_s, Invid, QString(), &legend, *points, nullptr, nullptr, true);
    List->MakeGrainSerie(Object.get(), u"One"_s, u"P000010001PRB999"_s, QString(), &legend, *points, nullptr,
                         nullptr, true);
    EXPECT_EQ(points->RecordCount(), 0);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GrainSeriesDatabase);
