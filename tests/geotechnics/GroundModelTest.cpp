// The per-object model: depths, remarks, interbedding, sample ids and property switches.
#include "GroundDescriptionFixture.h"

#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

using GroundModel = GroundDescriptionTest;

TEST_F(GroundModel, ALayerStartsAtTheBottomOfTheLayerBefore)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Layer& first = AddLayer(1.5);
    TWClass_UGL_Layer& second = AddLayer(2.5);
    TWClass_UGL_Layer& third = AddLayer(4.0);
    EXPECT_EQ(first.Top(), 0.0);
    EXPECT_EQ(third.Top(), 2.5);
    second.RemoveFromCollection();
    EXPECT_EQ(third.Top(), 1.5);
    EXPECT_EQ(FBorehole->LayerData()->MaxDepth(), 4.0);
}

TEST_F(GroundModel, RemarksAreDrawnWhereTheirDepthsSay)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    AddLayer(2.0);
    TWClass_UGL_Layer& layer = AddLayer(5.0);
    const struct
    {
        bool TopDefined;
        double Top;
        bool BottomDefined;
        double Bottom;
        double Expected;
    } cases[] = {
        {true, 2.0, true, 5.0, 3.5},   // both depths: the middle
        {false, 0.0, true, 5.0, 4.999}, // only the layer's bottom: just above it
        {true, 3.0, false, 0.0, 3.0},  // only a top
        {false, 0.0, false, 0.0, 2.0},  // neither: the layer's top
    };
    for (const auto& c : cases) {
        TWClass_UGL_SubLayer& remark = AddSubLayer(layer);
        remark.SetAtDefined(false);
        remark.SetTopDefined(c.TopDefined);
        remark.SetTop(c.Top);
        remark.SetBottomDefined(c.BottomDefined);
        remark.SetBottom(c.Bottom);
        EXPECT_NEAR(remark.RemarkDepth(), c.Expected, 1e-9) << c.Top << " " << c.Bottom;
    }
}

TEST_F(GroundModel, ADepthOnABottomBelongsToThatLayer)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Layer& first = AddLayer(1.0);
    TWClass_UGL_Layer& second = AddLayer(3.0);
    const TWClass_UGL_LayerData& layers = *FBorehole->LayerData();
    EXPECT_EQ(layers.FindMainLayerByDepth(0.0), &first);
    EXPECT_EQ(layers.FindMainLayerByDepth(1.0), &first);
    EXPECT_EQ(layers.FindMainLayerByDepth(1.01), &second);
    EXPECT_EQ(layers.FindMainLayerByDepth(3.0), &second);
    EXPECT_EQ(layers.FindMainLayerByDepth(3.5), nullptr);
}

TEST_F(GroundModel, InterbeddingDecidesTheNumberOfGroundTypes)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Layer& layer = AddLayer(1.0);
    TWClass_UGL_Description& description = *layer.UGL_Description();
    EXPECT_EQ(description.InterbeddedCode(), u"no"_s);
    EXPECT_EQ(description.UGL_GroundTypes()->Count(), 1);
    description.SetInterbeddedCode(u"W"_s);
    layer.CheckPropertyValues();
    EXPECT_EQ(description.UGL_GroundTypes()->Count(), 2);
    description.SetInterbeddedCode(u"no"_s);
    layer.CheckPropertyValues();
    EXPECT_EQ(description.UGL_GroundTypes()->Count(), 1);
}

TEST_F(GroundModel, NewSampleIdsKeepTheInvestigationPart)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    AddSample(u"PRJ0010003S00012"_s, 1.0, 1.5);
    AddSample(u"PRJ0010003S00013"_s, 2.0, 2.5);
    auto* description = static_cast<TWClass_UGL_ObjectGroundDescription*>(FTable->TableClassData());
    description->UGL_Boreholes()->ChangeSamplesINVID(u"PRJ002"_s, 17);
    const TWClass_UGL_Samples* samples = FBorehole->SampleData()->UGL_Samples();
    EXPECT_EQ(samples->Item(0)->INVID(), u"PRJ0020017S00012"_s);
    EXPECT_EQ(samples->Item(1)->INVID(), u"PRJ0020017S00013"_s);
}

TEST_F(GroundModel, SwitchingTheGroundTypeNamesTheFilledPropertiesItDrops)
{
    auto configuration = BuildExampleConfiguration();
    // Coarse soil links 1, 2, 3; made ground 1 and 3; a ground type 4 of this test only 3.
    auto* colourOnly = configuration->FirstStandard()->UGL_Conf_GroundTypes()->AddClassToCollection<TWClass_UGL_Conf_GroundType>();
    colourOnly->SetGUID(4);
    colourOnly->SetName(u"Colour only"_s);
    colourOnly->UGL_Conf_PropertyLinks()->AddClassToCollection<TWClass_UGL_Conf_PropertyLink>()->SetGUID(3);
    Register(std::move(configuration));
    MakeBorehole();
    TWClass_UGL_Layer& layer = AddLayer(1.0, 1, u"sand"_s, u"dense"_s, u"brown"_s);
    TWClass_UGL_GroundType& type = *layer.UGL_Description()->MainGroundType();
    QString names;
    EXPECT_FALSE(type.CheckLooseProperties(2, names));
    EXPECT_EQ(names, QString());
    EXPECT_TRUE(type.CheckLooseProperties(3, names));
    EXPECT_EQ(names, u"Density\r\n"_s);
    names.clear();
    EXPECT_TRUE(type.CheckLooseProperties(4, names));
    EXPECT_EQ(names, u"Principal soil type\r\nDensity\r\n"_s);
    SetProperty(layer, 0, 2, QString());
    names.clear();
    EXPECT_FALSE(type.CheckLooseProperties(3, names));
    // The new ground type keeps the values it links.
    type.PrepareNeededProperties(3, true);
    EXPECT_EQ(type.UGL_Properties()->Count(), 2);
}

TEST_F(GroundModel, ABoreholeWithoutItsStandardHasAnInvalidConfiguration)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    auto* description = static_cast<TWClass_UGL_ObjectGroundDescription*>(FTable->TableClassData());
    EXPECT_FALSE(description->InvalidConfigFile());
    FBorehole->SetStandardGUID(7);
    EXPECT_TRUE(description->InvalidConfigFile());
}

TEST_F(GroundModel, TheClassDataOfAnObjectIsTheGroundDescriptionAndSavesAgainByteForByte)
{
    // The numbers the object creates its class data by are the real classes now.
    const struct
    {
        uint16_t Number;
        const TW_MetaClass& Class;
    } classes[] = {{1270, TWClass_UGL_ObjectGroundDescription::StaticClass()},
                   {539, TWClass_UGL_Borehole::StaticClass()},
                   {559, TWClass_UGL_Layer::StaticClass()},
                   {563, TWClass_UGL_Conf::StaticClass()}};
    for (const auto& c : classes) {
        const std::unique_ptr<TW_Borlex> made = TW_ClassRegistry::Current().CreateClassByNumber(c.Number);
        ASSERT_NE(made, nullptr) << c.Number;
        EXPECT_EQ(&made->ClassType(), &c.Class) << c.Number;
    }

    Register(BuildExampleConfiguration());
    MakeBorehole();
    TWClass_UGL_Layer& layer = AddLayer(1.5, 1, u"sand"_s, u"dense"_s, u"brown"_s);
    layer.SetDescription(u"Dense, brown SAND."_s);
    TWClass_UGL_SubLayer& remark = AddSubLayer(layer);
    remark.SetTopDefined(true);
    remark.SetTop(0.5);
    TWClass_UGL_Sample& sample = AddSample(u"PRJ0010003S00012"_s, 1.0, 1.5);
    AddSampleLayer(sample, 0.5, u"Sand"_s);
    const QByteArray bytes = FTable->TableClassData()->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_UGL_ObjectGroundDescription>();
    loaded->LoadFromBytes(bytes);
    // The same record; only its ident, the place it had in the table, differs in a root object.
    EXPECT_EQ(loaded->SaveToBytes().mid(2), bytes.mid(2));
    auto again = TW_Borlex::CreateRoot<TWClass_UGL_ObjectGroundDescription>();
    again->LoadFromBytes(loaded->SaveToBytes());
    EXPECT_EQ(again->SaveToBytes(), loaded->SaveToBytes());
    const TWClass_UGL_Borehole* borehole = loaded->UGL_Boreholes()->Item(0);
    ASSERT_EQ(borehole->LayerData()->LayerCount(), 1);
    EXPECT_EQ(borehole->LayerData()->Layer(0)->Description(), u"Dense, brown SAND."_s);
    EXPECT_EQ(borehole->LayerData()->Layer(0)->UGL_LayerGUID(), layer.UGL_LayerGUID());
    EXPECT_EQ(borehole->SampleData()->UGL_Samples()->Item(0)->INVID(), u"PRJ0010003S00012"_s);
}
