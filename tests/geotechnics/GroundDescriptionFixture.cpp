#include "GroundDescriptionFixture.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>

using namespace Qt::StringLiterals;

QString ExampleStylesheetFile(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/../../syslib/grounddescriptions/"_s + name;
}

namespace GroundDescriptionFixtureDetail {

QString ReadText(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace GroundDescriptionFixtureDetail

QString ExampleMainLayerStylesheet()
{
    return GroundDescriptionFixtureDetail::ReadText(ExampleStylesheetFile(u"W1GROUND_MAINLAYER.xsl"_s));
}

QString ExampleSubLayerStylesheet()
{
    return GroundDescriptionFixtureDetail::ReadText(ExampleStylesheetFile(u"W1GROUND_SUBLAYER.xsl"_s));
}

void LoadEmptyDictionaryRegistration(const QString& folder)
{
    try {
        LoadDictionaryRegistration(folder);
    } catch (const EBorlexError&) {
        // No registration file: the registration is installed empty all the same.
    }
    ASSERT_NE(DictionaryRegistration(), nullptr);
}

TWClass_UGL_Conf_Standard* AddStandard(TWClass_UGL_Conf& configuration, uint16_t guid, const QString& name)
{
    auto* standard = configuration.UGL_Conf_Standards()->AddClassToCollection<TWClass_UGL_Conf_Standard>();
    standard->SetGUID(guid);
    standard->SetName(name);
    return standard;
}

std::unique_ptr<TWClass_UGL_Conf> BuildExampleConfiguration()
{
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    TWClass_UGL_Conf_Standard* standard = AddStandard(*configuration, 1, u"Example (BS 5930 style)"_s);
    const struct
    {
        uint16_t GUID;
        const char16_t* Name;
    } properties[] = {{1, u"Principal soil type"}, {2, u"Density"}, {3, u"Colour"}, {26, u"BGS code"}};
    for (const auto& p : properties) {
        auto* property = standard->UGL_Conf_Properties()->AddClassToCollection<TWClass_UGL_Conf_Property>();
        property->SetGUID(p.GUID);
        property->SetName(QString::fromUtf16(p.Name));
    }
    const struct
    {
        uint16_t GUID;
        const char16_t* Name;
        const char16_t* Code;
        std::vector<uint16_t> Links;
    } groundTypes[] = {{1, u"Coarse soil", u"C", {1, 2, 3}},
                       {2, u"Fine soil", u"F", {1, 2, 3}},
                       {3, u"Made ground", u"MG", {1, 3}}};
    for (const auto& g : groundTypes) {
        auto* type = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TWClass_UGL_Conf_GroundType>();
        type->SetGUID(g.GUID);
        type->SetName(QString::fromUtf16(g.Name));
        type->SetCode(QString::fromUtf16(g.Code));
        for (uint16_t link : g.Links)
            type->UGL_Conf_PropertyLinks()->AddClassToCollection<TWClass_UGL_Conf_PropertyLink>()->SetGUID(link);
    }
    TWClass_UGL_Conf_TransStyleSheets* sheets = standard->UGL_Conf_TransStyleSheets();
    sheets->SetName(u"Default"_s);
    sheets->SetMacroName(u"$GEOLDESC$"_s);
    sheets->MainLayerXSL()->SetContent(ExampleMainLayerStylesheet());
    sheets->SubLayerXSL()->SetContent(ExampleSubLayerStylesheet());
    return configuration;
}

void GroundDescriptionTest::SetUp()
{
    InstallGroundDescriptions();
    TUGLConfigs::Current()->ClearUGLConfigs();
}

void GroundDescriptionTest::TearDown()
{
    FTable.reset();
    TUGLConfigs::Current()->ClearUGLConfigs();
}

TWClass_UGL_Conf& GroundDescriptionTest::Register(std::unique_ptr<TWClass_UGL_Conf> configuration)
{
    return *TUGLConfigs::Current()->AddUGL(u"W1GROUND"_s, std::move(configuration));
}

TWClass_UGL_Borehole& GroundDescriptionTest::MakeBorehole(const QString& sampleUnit, int sampleDecimals,
                                                          bool withDepthField)
{
    FTable = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableStructure* structure = FTable->TableStructure();
    structure->Description()->SetTab_Desc(u"W1GROUND"_s);
    structure->Description()->SetTab_Type(2);
    structure->Description()->SetIsClassData(true);
    if (withDepthField) {
        TWClass_FieldDef* depth = structure->FieldDefs()->AddDoubleFieldDef(u"DEPTHTO"_s, u"Depth to"_s);
        depth->SetField_Unit(u"m"_s);
        depth->SetField_Fmt(QString());
        depth->SetField_Dec(2);
    }
    if (!sampleUnit.isEmpty()) {
        TWClass_FieldDef* length = structure->FieldDefs()->AddDoubleFieldDef(u"SMPLENGTH"_s, u"Sample length"_s);
        length->SetField_Unit(sampleUnit);
        length->SetField_Fmt(QString());
        length->SetField_Dec(static_cast<uint8_t>(sampleDecimals));
    }
    auto description = TW_Borlex::CreateRoot<TWClass_UGL_ObjectGroundDescription>();
    FTable->SetTableClassData(std::move(description));
    auto* classData = static_cast<TWClass_UGL_ObjectGroundDescription*>(FTable->TableClassData());
    FBorehole = classData->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
    FBorehole->SetStandardGUID(1);
    FBorehole->FCurrentUnitSystem.clear();
    return *FBorehole;
}

void GroundDescriptionTest::SetProperty(TW_Borlex& descriptionOwner, qsizetype groundTypeIndex, uint16_t property,
                                        const QString& value)
{
    TWClass_UGL_Description* description = nullptr;
    if (auto* layer = dynamic_cast<TWClass_UGL_Layer*>(&descriptionOwner))
        description = layer->UGL_Description();
    else if (auto* subLayer = dynamic_cast<TWClass_UGL_SubLayer*>(&descriptionOwner))
        description = subLayer->UGL_Description();
    ASSERT_NE(description, nullptr);
    TWClass_UGL_GroundType* type = description->UGL_GroundTypes()->Item(groundTypeIndex);
    TWClass_UGL_Property* value_ = type->UGL_Properties()->FindByGUID(property);
    if (!value_) {
        value_ = type->UGL_Properties()->AddClassToCollection<TWClass_UGL_Property>();
        value_->SetPropertyGUID(property);
    }
    value_->SetPropValue(value);
}

TWClass_UGL_Layer& GroundDescriptionTest::AddLayer(double bottom, uint16_t groundType, const QString& soil,
                                                   const QString& density, const QString& colour)
{
    TWClass_UGL_Layer* layer = FBorehole->LayerData()->AddLayer(bottom);
    TWClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
    type->SetGroundTypeGUID(groundType);
    type->PrepareNeededProperties(groundType, true);
    if (!soil.isEmpty())
        SetProperty(*layer, 0, 1, soil);
    if (!density.isEmpty())
        SetProperty(*layer, 0, 2, density);
    if (!colour.isEmpty())
        SetProperty(*layer, 0, 3, colour);
    return *layer;
}

TWClass_UGL_SubLayer& GroundDescriptionTest::AddSubLayer(TWClass_UGL_Layer& layer)
{
    auto* subLayer = layer.UGL_SubLayers()->AddClassToCollection<TWClass_UGL_SubLayer>();
    TWClass_UGL_GroundType* type = subLayer->UGL_Description()->MainGroundType();
    type->SetGroundTypeGUID(1);
    type->PrepareNeededProperties(1, true);
    return *subLayer;
}

TWClass_UGL_Sample& GroundDescriptionTest::AddSample(const QString& invid, double top, double bottom)
{
    auto* sample = FBorehole->SampleData()->UGL_Samples()->AddClassToCollection<TWClass_UGL_Sample>();
    sample->SetINVID(invid);
    sample->SampleTop = top;
    sample->SampleBottom = bottom;
    return *sample;
}

TWClass_UGL_Layer& GroundDescriptionTest::AddSampleLayer(TWClass_UGL_Sample& sample, double bottom, const QString& text)
{
    TWClass_UGL_Layer* layer = sample.LayerData()->AddLayer(bottom);
    layer->SetDescription(text);
    return *layer;
}
