// The tables made from ground descriptions: layer records, the run-time sample log, the sample
// texts, search and replace, the legend numbers and the location object's side.
#include "GroundDescriptionFixture.h"

#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/grounddescriptions/TUGLObjectServices.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "objects/IBorlexObjectGroundDescriptions.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <thread>

using namespace Qt::StringLiterals;

using GroundTables = GroundDescriptionTest;

TEST_F(GroundTables, EveryLayerAndSubLayerIsARecord)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Layer& first = AddLayer(2.0, 1, u"sand"_s, u"dense"_s);
    first.SetDescription(u"Dense SAND."_s);
    first.SetGroundUnit(u"Terrace"_s);
    AddSubLayer(first).SetTopDefined(true);
    TWClass_UGL_Layer& second = AddLayer(3.0, 1, u"gravel"_s);
    // An interbedded layer writes no values of its own; its sub-layer still does.
    second.UGL_Description()->SetInterbeddedCode(u"W"_s);
    second.CheckPropertyValues();
    TWClass_UGL_SubLayer& sub = AddSubLayer(second);
    sub.SetAtDefined(false);
    sub.SetTopDefined(true);
    sub.SetTop(2.2);
    sub.SetBottomDefined(true);
    sub.SetBottom(2.8);
    SetProperty(sub, 0, 1, u"silt"_s);

    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The location object asks through its hook.
    ASSERT_TRUE(IBorlexObjectGroundDescriptions::Current().PrepareLayerTable(*FTable->TableClassData(), QString(), *table));
    const TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    const auto value = [&](int32_t record, const QString& field) {
        return table->GetRecord(record)->GetValue(fields->FindFieldIndex(field));
    };
    ASSERT_EQ(table->RecordCount(), 4);
    const QString expected[][7] = {
        {u"0"_s, u"0"_s, u""_s, u"2.00"_s, u"sand"_s, u"Dense SAND."_s, u"Terrace"_s},
        {u"0"_s, u"1"_s, u"0.00"_s, u""_s, u""_s, u""_s, u""_s},
        {u"1"_s, u"0"_s, u""_s, u"3.00"_s, u""_s, u""_s, u""_s},
        {u"1"_s, u"1"_s, u"2.20"_s, u"2.80"_s, u"silt"_s, u""_s, u""_s},
    };
    const QString names[] = {u"LAYERID"_s, u"LAYERCNTR"_s, u"DEPTHFROM"_s, u"DEPTHTO"_s,
                             u"UGL_0001_0001"_s, u"GEOLDESC"_s, u"GROUNDUNIT"_s};
    for (int32_t r = 0; r < 4; ++r) {
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(value(r, names[f]), expected[r][f]) << r << " " << names[f].toStdString();
    }
    EXPECT_EQ(value(0, u"UGL_0001_0002"_s), u"dense"_s);
    EXPECT_EQ(table->GetRecord(0)->BorlexTag, first.UGL_Description());
}

TEST_F(GroundTables, SamplesAreLaidEndToEnd)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Sample& upper = AddSample(u"PRJ0010003S00001"_s, 0.0, 1.0);
    AddSampleLayer(upper, 1.0, u"Sand"_s);
    TWClass_UGL_Sample& lower = AddSample(u"PRJ0010003S00002"_s, 3.0, 4.0);
    AddSampleLayer(lower, 1.0, u"Gravel"_s);
    auto log = TW_Borlex::CreateRoot<TWClass_UGL_LayerData>();
    FBorehole->LaySamplesEndToEnd(*log);
    ASSERT_EQ(log->LayerCount(), 3);
    EXPECT_EQ(log->Layer(0)->Bottom(), 1.0);
    EXPECT_FALSE(log->Layer(0)->RuntimeEmptySampleLayer);
    EXPECT_EQ(log->Layer(1)->Bottom(), 3.0);
    EXPECT_TRUE(log->Layer(1)->RuntimeEmptySampleLayer);
    EXPECT_EQ(log->Layer(2)->Bottom(), 4.0);
    EXPECT_EQ(log->Layer(2)->Description(), u"Gravel"_s);

    // A second sample over the first covers what the first leaves.
    MakeBorehole();
    AddSampleLayer(AddSample(u"PRJ0010003S00001"_s, 0.0, 1.0), 1.0, u"Sand"_s);
    TWClass_UGL_Sample& over = AddSample(u"PRJ0010003S00002"_s, 0.5, 2.0);
    AddSampleLayer(over, 1.5, u"Clay"_s);
    FBorehole->LaySamplesEndToEnd(*log);
    ASSERT_EQ(log->LayerCount(), 2);
    EXPECT_EQ(log->Layer(1)->Top(), 1.0);
    EXPECT_EQ(log->Layer(1)->Bottom(), 2.0);
    EXPECT_EQ(log->Layer(1)->Description(), u"Clay"_s);
}

TEST_F(GroundTables, ASamplesTextJoinsItsLayers)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Sample& sample = AddSample(u"PRJ0010003S00001"_s, 2.0, 3.0);
    AddSampleLayer(sample, 0.4, u"Sand"_s);
    AddSampleLayer(sample, 1.0, u"Gravel,\r\nsandy"_s);
    EXPECT_EQ(TWClass_UGL_Borehole::SampleDescriptionText(sample), u"Sand. Gravel, sandy."_s);
    const TWClass_UGL_Layer* found = FBorehole->SampleData()->FindLayerByFromDepth(u"prj0010003s00001"_s, false, 2.5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Description(), u"Gravel,\r\nsandy"_s);
    EXPECT_EQ(FBorehole->SampleData()->FindLayerByFromDepth(u"PRJ0010003S00001"_s, true, 2.4), found);
    EXPECT_EQ(FBorehole->SampleData()->FindLayerByFromDepth(u"PRJ0010003S00001"_s, true, 2.5), nullptr);
}

TEST_F(GroundTables, SearchAndReplaceChangesTheFirstOccurrenceOnce)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Layer& layer = AddLayer(2.0);
    layer.SetDescription(u"Sand with sand lenses"_s);
    layer.SetGroundUnit(u"Sand unit"_s);
    TWClass_UGL_SubLayer& sub = AddSubLayer(layer);
    sub.SetDescription(u"sand"_s);
    TWClass_UGL_Layer& sampleLayer = AddSampleLayer(AddSample(u"PRJ0010003S00001"_s, 0.0, 1.0), 1.0, u"Sand"_s);
    TW_Borlex& classData = *FTable->TableClassData();
    const IBorlexObjectGroundDescriptions& services = IBorlexObjectGroundDescriptions::Current();
    EXPECT_EQ(services.SearchAndReplace(classData, u"groundunit"_s, u"Sand"_s, u"Gravel"_s), 1);
    EXPECT_EQ(layer.GroundUnit(), u"Gravel unit"_s);
    EXPECT_EQ(layer.Description(), u"Sand with sand lenses"_s);
    EXPECT_EQ(services.SearchAndReplace(classData, u"GEOLDESC"_s, u"and"_s, u"ilt"_s), 3);
    EXPECT_EQ(layer.Description(), u"Silt with sand lenses"_s);
    EXPECT_EQ(sub.Description(), u"silt"_s);
    EXPECT_EQ(sampleLayer.Description(), u"Silt"_s);
    EXPECT_EQ(services.SearchAndReplace(classData, u"DEPTHTO"_s, u"2"_s, u"3"_s), 0);
}

TEST_F(GroundTables, TheLegendNumberIsTheResultBeforeItsDot)
{
    auto description = TW_Borlex::CreateRoot<TWClass_UGL_Description>();
    const struct
    {
        const char16_t* Result;
        const char16_t* Expected;
    } cases[] = {{u"12.3", u"12"}, {u"12", u""}, {u"", u""}, {u".5", u""}};
    for (const auto& c : cases) {
        description->WLQ_RESULT = QString::fromUtf16(c.Result);
        EXPECT_EQ(description->AGSLegendNumber(), QString::fromUtf16(c.Expected));
    }
}

TEST_F(GroundTables, TheObjectSeesTheLayersAndTheDescriptionTypes)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Layer& layer = AddLayer(2.0);
    layer.SetDescription(u"Sand"_s);
    layer.UGL_Description()->WLQ_RESULT = u"4.1"_s;
    std::vector<TWClass_BorlexObject::TAGSLayer> layers;
    IBorlexObjectGroundDescriptions::Current().Layers(*FTable->TableClassData(), QString(), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].Bottom, 2.0);
    EXPECT_EQ(layers[0].Description, u"Sand"_s);
    EXPECT_EQ(layers[0].LegendNumber, u"4"_s);
    EXPECT_FALSE(IBorlexObjectGroundDescriptions::Current().InvalidConfigFile(*FTable->TableClassData()));
}

TEST(GroundSampleDescriptionType, TheSelectionHoldsOnItsOwnThreadWhileItsScopeLives)
{
    EXPECT_EQ(TUGLSelectedSampleDescriptionType::Current(), QString());
    {
        const TUGLSelectedSampleDescriptionType outer(u"FIELD"_s);
        {
            const TUGLSelectedSampleDescriptionType inner(u"LAB"_s);
            EXPECT_EQ(TUGLSelectedSampleDescriptionType::Current(), u"LAB"_s);
        }
        EXPECT_EQ(TUGLSelectedSampleDescriptionType::Current(), u"FIELD"_s);
        QString seen = u"unset"_s;
        std::thread other([&seen] { seen = TUGLSelectedSampleDescriptionType::Current(); });
        other.join();
        EXPECT_EQ(seen, QString());
    }
    EXPECT_EQ(TUGLSelectedSampleDescriptionType::Current(), QString());
}

TEST_F(GroundTables, ASummaryRowFindsTheSampleLayerAndTheGroundUnitAtItsDepth)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    AddLayer(2.0).SetGroundUnit(u"Terrace"_s);
    AddLayer(5.0).SetGroundUnit(u"Till"_s);
    TWClass_UGL_Sample& sample = AddSample(u"PRJ0010003S00012"_s, 2.0, 3.0);
    AddSampleLayer(sample, 0.4, u"Sand"_s);
    TWClass_UGL_Layer& lower = AddSampleLayer(sample, 1.0, u"Gravel"_s);
    // The summary tables ask through the hook of the object-type definitions.
    const IBorlexGroundDescriptions& descriptions = IBorlexGroundDescriptions::Current();
    TW_Borlex& classData = *FTable->TableClassData();
    QString unit;
    ASSERT_TRUE(descriptions.GroundUnitAtDepth(classData, QString(), 2.0, unit));
    EXPECT_EQ(unit, u"Terrace"_s);
    ASSERT_TRUE(descriptions.GroundUnitAtDepth(classData, QString(), 2.01, unit));
    EXPECT_EQ(unit, u"Till"_s);
    TUGLSampleLayerText found;
    ASSERT_TRUE(descriptions.SampleLayerAtDepth(classData, QString(), u"prj0010003s00012"_s, 2.4, false, false, found));
    EXPECT_EQ(found.Description, u"Gravel"_s);
    EXPECT_DOUBLE_EQ(found.Top, 2.4);
    EXPECT_DOUBLE_EQ(found.Bottom, 3.0);
    EXPECT_TRUE(lower.WasAddedToReport);
    // With the top-only option only the sample's top layer counts.
    EXPECT_FALSE(descriptions.SampleLayerAtDepth(classData, QString(), u"PRJ0010003S00012"_s, 2.5, true, false, found));
    EXPECT_FALSE(descriptions.SampleLayerAtDepth(classData, u"LAB"_s, u"PRJ0010003S00012"_s, 2.0, true, false, found));
}
