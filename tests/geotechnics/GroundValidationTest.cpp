// The checks of layers, sub-layers and ground types, and the depth units of their display.
#include "GroundDescriptionFixture.h"

#include "BorlexTestSupport.h"
#include "DictionaryFileSupport.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The first finding of the item's check: 0 when valid.
int32_t Finding(TW_Borlex& item, QString* message = nullptr)
{
    // ClassIsValid reports twice, by its return value and through info.IsValid, and the helper
    // checks that the two agree. The message is copied for a valid item too, so callers compare it
    // only where they expect a finding.
    TTW_ValidInfo info;
    const bool valid = item.ClassIsValid(info);
    EXPECT_EQ(valid, info.IsValid);
    if (message)
        *message = info.ErrorMessage;
    return valid ? 0 : info.ErrorNumber;
}

} // namespace

// Alters the example configuration so that density and interbedding are looked up in code lists,
// then registers it and makes a borehole. The tests add their own layers and read one finding at a
// time.
class GroundValidation : public GroundDescriptionTest
{
protected:
    void SetUp() override
    {
        GroundDescriptionTest::SetUp();
        // The folder is newly made, so the codes a test can meet are those added below or in the
        // test itself. The registration has to exist before AddDictionaryFile, which takes it by
        // reference.
        LoadEmptyDictionaryRegistration(FFolder.path());
        auto configuration = BuildExampleConfiguration();
        TWClass_UGL_Conf_Standard* standard = configuration->FirstStandard();
        // Density is entered as a code of its dictionary and required in main layers; colour is
        // required without dictionary, which is not checked.
        standard->UGL_Conf_Properties()->FindByGUID(2)->SetDictionary(u"BRSTCONS"_s);
        standard->UGL_Conf_Properties()->FindByGUID(3)->SetDictionary(QString());
        standard->SetInterbeddedDictionary(u"BRSTINTB"_s);
        TWClass_UGL_Conf_PropertyLinks* links = standard->UGL_Conf_GroundTypes()->FindByGUID(1)->UGL_Conf_PropertyLinks();
        // The required flags sit on the links of ground type 1, not on the properties. A layer of
        // another type, such as the sample layer with type 3 further down, is not bound by these
        // two flags.
        links->FindByGUID(2)->SetMainRequired(true);
        links->FindByGUID(3)->SetMainRequired(true);
        // Codes of a layer description carry their type.
        AddDictionaryFile(*DictionaryRegistration(), u"BRSTCONS"_s, 560, u",-()"_s, [](TWClass_Dictionary& d) {
            AddDictionaryType(d, 1, u"Density"_s, 0);
            AddTypedDictionaryCode(d, u"MD"_s, u"Medium dense"_s, 1, {});
            AddTypedDictionaryCode(d, u"D"_s, u"Dense"_s, 1, {});
        });
        AddDictionaryFile(*DictionaryRegistration(), u"BRSTINTB"_s, 0, u"-"_s, [](TWClass_Dictionary& d) {
            // Interbedding knows the codes no and W. An empty code is no entry of the list, so the
            // layer check reports it with the same number as the unknown X.
            AddTypedDictionaryCode(d, u"no"_s, u"not interbedded"_s, 0, {});
            AddTypedDictionaryCode(d, u"W"_s, u"with"_s, 0, {});
        });
        // Ownership moves away here and leaves configuration empty. standard and links are plain
        // pointers into it, so all their changes come before this line.
        Register(std::move(configuration));
        MakeBorehole(u"cm"_s, 0);
    }
    void TearDown() override
    {
        // The base objects go first and the dictionaries after them, the reverse of SetUp. FFolder
        // outlives both steps, since the fixture is destroyed only after TearDown.
        GroundDescriptionTest::TearDown();
        FreeDictionaryRegistration();
    }

    QTemporaryDir FFolder;
};

TEST_F(GroundValidation, LayersReportTheirFirstFault)
{
    TWClass_UGL_Layer& first = AddLayer(2.0, 1, u"sand"_s, u"MD"_s);
    TWClass_UGL_Layer& second = AddLayer(4.0, 1, u"gravel"_s, u"D"_s);
    // The sample reaches from 4.0 to 4.5 and is 0.5 long. Its layers count their depth from the
    // sample's top, so a bottom of 0.5 just fits and 0.51 is reported.
    TWClass_UGL_Sample& sample = AddSample(u"PRJ0010003S00012"_s, 4.0, 4.5);
    TWClass_UGL_Layer& sampleLayer = AddSampleLayer(sample, 0.5);
    sampleLayer.UGL_Description()->MainGroundType()->SetGroundTypeGUID(3);
    struct TCase
    {
        const char* Name;
        std::function<void()> Change;
        TW_Borlex* Item;
        // Zero stands for a valid item and a positive value for the exact error number; -1 accepts
        // any finding other than 0.
        int32_t Expected;
    };
    const std::vector<TCase> cases = {
        {"valid", [] {}, &second, 0},
        {"sample layer to the sample's length", [] {}, &sampleLayer, 0},
        {"zero bottom", [&] { first.SetBottom(0.0); }, &first, 5983},
        {"not below the layer before", [&] { second.SetBottom(1.0); }, &second, 1845},
        {"longer than the sample", [&] { sampleLayer.SetBottom(0.51); }, &sampleLayer, 5982},
        {"unknown interbedding", [&] { second.UGL_Description()->SetInterbeddedCode(u"X"_s); }, &second, 5864},
        {"empty interbedding", [&] { second.UGL_Description()->SetInterbeddedCode(QString()); }, &second, 5864},
        {"stale own text",
         [&] {
             second.SetUserDefinedDescription(true);
             second.MustCalcDescription = true;
         },
         &second, 5889},
        {"no ground type", [&] { second.UGL_Description()->MainGroundType()->SetGroundTypeGUID(0); }, &second, 5865},
        {"code not in its dictionary", [&] { SetProperty(second, 0, 2, u"XX"_s); }, &second, -1},
        {"required code missing", [&] { SetProperty(second, 0, 2, QString()); }, &second, 5878},
        // Colour is required too, but has no dictionary: it is not checked.
        {"required free text missing", [&] { SetProperty(second, 0, 3, QString()); }, &second, 0},
    };
    for (const TCase& c : cases) {
        // Every case starts from the valid layers.
        first.SetBottom(2.0);
        // All cases share these items, so a value changed by one case has to be put back before
        // the next. Emptying the colour, property 3, is not undone here; its case stands last, and
        // a case added after it would start without colour.
        second.SetBottom(4.0);
        sampleLayer.SetBottom(0.5);
        second.UGL_Description()->SetInterbeddedCode(u"no"_s);
        second.SetUserDefinedDescription(false);
        second.MustCalcDescription = false;
        second.UGL_Description()->MainGroundType()->SetGroundTypeGUID(1);
        SetProperty(second, 0, 2, u"D"_s);
        c.Change();
        QString message;
        const int32_t finding = Finding(*c.Item, &message);
        if (c.Expected < 0) {
            EXPECT_NE(finding, 0) << c.Name;
        } else {
            EXPECT_EQ(finding, c.Expected) << c.Name;
        }
        if (c.Expected == 5878) {
            EXPECT_EQ(message, u"The property 'Density' is required and has to be entered!"_s);
        }
        if (c.Expected == 5889) {
            // The text is nested: 5844 is filled into 5889, 5893 into 5894, and a blank line parts
            // the two sentences.
            EXPECT_EQ(message, LocalizedStringFmt(5889, {LocalizedString(5844)}) + u"\r\n\r\n"_s +
                                   LocalizedStringFmt(5894, {LocalizedString(5893)}));
        }
    }
}

TEST_F(GroundValidation, UnitSymbolsMustBeCodesOfTheirDictionary)
{
    AddDictionaryFile(*DictionaryRegistration(), u"BRSTUNIT"_s, 0, QString(), [](TWClass_Dictionary& d) {
        AddTypedDictionaryCode(d, u"TILL"_s, u"Glacial till"_s, 0, {});
    });
    FBorehole->UGL_Config_Standard()->SetUnitSymbolDictionary(u"BRSTUNIT"_s);
    TWClass_UGL_Layer& layer = AddLayer(2.0, 1, u"sand"_s, u"MD"_s);
    layer.SetUnitSymbol(u"TILL"_s);
    EXPECT_EQ(Finding(layer), 0);
    // BRSTUNIT holds only TILL. The same layer passed just before, so the finding comes from the
    // symbol alone.
    layer.SetUnitSymbol(u"PEAT"_s);
    QString message;
    EXPECT_EQ(Finding(layer, &message), 2073);
    EXPECT_EQ(message, u"Unit symbol: \r\nThe code could not be found in the dictionary."_s);
}

// The second layer runs from 2.0, the bottom of the layer above it, to 4.0. Sub-layer depths are
// on the borehole's scale, unlike those of layers in a sample, so 3.0 lies inside and 1.5 does
// not.
TEST_F(GroundValidation, SubLayersStayInsideTheirLayer)
{
    AddLayer(2.0, 1, u"sand"_s, u"MD"_s);
    TWClass_UGL_Layer& layer = AddLayer(4.0, 1, u"gravel"_s, u"D"_s);
    TWClass_UGL_SubLayer& subLayer = AddSubLayer(layer);
    SetProperty(subLayer, 0, 2, u"MD"_s);
    // A new sub-layer is a remark without its depth.
    EXPECT_EQ(Finding(subLayer), 5890);
    const struct
    {
        // A depth counts only when its flag is set: in the rows without a bottom, 0.0 lies above
        // the top and is still not reported as upside down.
        bool At;
        bool TopDefined;
        double Top;
        bool BottomDefined;
        double Bottom;
        int32_t Expected;
    } cases[] = {
        {true, true, 3.0, false, 0.0, 0},     // a remark at 3.0
        {false, true, 3.0, false, 0.0, 0},    // from 3.0
        {false, true, 3.0, true, 4.0, 0},     // 3.0 to the layer's bottom
        {false, true, 3.0, true, 4.5, 1876},  // below the layer
        {false, true, 1.5, false, 0.0, 1876}, // above the layer
        {false, true, 3.5, true, 3.0, 1862},  // upside down
    };
    for (const auto& c : cases) {
        subLayer.SetAtDefined(c.At);
        subLayer.SetTopDefined(c.TopDefined);
        subLayer.SetTop(c.Top);
        subLayer.SetBottomDefined(c.BottomDefined);
        subLayer.SetBottom(c.Bottom);
        EXPECT_EQ(Finding(subLayer), c.Expected) << c.Top << " " << c.Bottom;
    }
}

TEST_F(GroundValidation, ABoreholeWithoutItsStandardCannotBeEdited)
{
    EXPECT_EQ(Finding(*FBorehole), 0);
    FBorehole->SetStandardGUID(9);
    EXPECT_EQ(Finding(*FBorehole), 5863);
}

using GroundUnits = GroundDescriptionTest;

// The alias gives these tests the plain base fixture, so each registers the configuration and
// makes its borehole itself. The first argument of the depth methods is true for sample depths and
// false for borehole depths.
TEST_F(GroundUnits, SampleDepthsShowInCentimetresWithoutTheirOwnField)
{
    LoadUnitConversionSystem(QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath());
    Register(BuildExampleConfiguration());
    MakeBorehole();
    EXPECT_TRUE(FBorehole->UIUnitSystemSI());
    // A stored 0.2 m is shown as 0.2 × 100 = 20 cm. The way back has to be the exact inverse, or
    // editing a depth would shift the stored value.
    EXPECT_DOUBLE_EQ(FBorehole->DepthValueToView(true, 0.2), 20.0);
    EXPECT_DOUBLE_EQ(FBorehole->DepthValueFromView(true, 20.0), 0.2);
    EXPECT_EQ(FBorehole->UnitSystemSymbol(true, -1), u"cm"_s);
    EXPECT_EQ(FBorehole->UnitSystemSymbol(false, -1), u"m"_s);
    EXPECT_EQ(FBorehole->DepthValueToXML(false, 3.5), u"3.50"_s);

    // Without a depth field the values stay as they are, with two decimals.
    MakeBorehole(QString(), 0, false);
    EXPECT_DOUBLE_EQ(FBorehole->DepthValueToView(true, 0.2), 0.2);
    EXPECT_EQ(FBorehole->DepthValueDisplayDecimals(false), 2);
    EXPECT_EQ(FBorehole->DepthValueToXML(false, 1.0), u"1.00"_s);
}

TEST_F(GroundUnits, MetresBecomeFeetAndZeroStaysZero)
{
    Register(BuildExampleConfiguration());
    MakeBorehole();
    AddLayer(3.048);
    TWClass_UGL_Sample& sample = AddSample(u"PRJ0010003S00012"_s, 0.0, 0.6096);
    FBorehole->UnitConversion(ucv_Metric2Imperial);
    // One foot is 0.3048 m, so 3.048 becomes 10 and 0.6096 becomes 2. The quotients may be off by
    // rounding and get a tolerance; zero is compared exactly.
    EXPECT_NEAR(FBorehole->LayerData()->Layer(0)->Bottom(), 10.0, 1e-9);
    EXPECT_EQ(sample.SampleTop, 0.0);
    EXPECT_NEAR(sample.SampleBottom, 2.0, 1e-9);
}
