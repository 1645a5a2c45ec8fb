#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_Sample.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include "foundation/units/TAffineConstant.h"

#include <QLocale>

#include <functional>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Borehole, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Boreholes, TW_Borlex)

namespace TWUGLBoreholeDetail {

// Every depth of the borehole: main layer bottoms, sub-layer depths, sample depths and layers.
template <class Visit> void ForEachDepth(TWClass_UGL_Borehole& borehole, Visit visit)
{
    TWClass_UGL_LayerData* layers = borehole.LayerData();
    for (qsizetype i = 0; i < layers->LayerCount(); ++i) {
        TWClass_UGL_Layer* layer = layers->Layer(i);
        layer->SetBottom(visit(layer->Bottom()));
        const TWClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
        for (qsizetype j = 0; j < subLayers->Count(); ++j) {
            TWClass_UGL_SubLayer* subLayer = subLayers->Item(j);
            subLayer->SetTop(visit(subLayer->Top()));
            subLayer->SetBottom(visit(subLayer->Bottom()));
        }
    }
    const TWClass_UGL_Samples* samples = borehole.SampleData()->UGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        TWClass_UGL_Sample* sample = samples->Item(s);
        sample->SampleTop = visit(sample->SampleTop);
        sample->SampleBottom = visit(sample->SampleBottom);
        const TWClass_UGL_LayerData* sampleLayers = sample->LayerData();
        for (qsizetype l = 0; l < sampleLayers->LayerCount(); ++l)
            sampleLayers->Layer(l)->SetBottom(visit(sampleLayers->Layer(l)->Bottom()));
    }
}

// Replaces the first occurrence; true when the text held it.
bool ReplaceFirst(QString& text, const QString& searchFor, const QString& replaceWith)
{
    const qsizetype at = searchFor.isEmpty() ? -1 : text.indexOf(searchFor);
    if (at < 0)
        return false;
    text.replace(at, searchFor.size(), replaceWith);
    return true;
}

} // namespace TWUGLBoreholeDetail

void TWClass_UGL_Borehole::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropStandardGUID);
    InitBorlexClass<TWClass_UGL_LayerData>(PropLayerData, 1);
    InitBorlexClass<TWClass_UGL_SampleData>(PropSampleData, 2);
    InitProperty<TW_PropertyString>(PropDescriptionTypeMacro);
}

void TWClass_UGL_Borehole::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FCurrentUnitSystem = CurrentUserUnitSystemGUID();
}

void TWClass_UGL_Borehole::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* borehole = dynamic_cast<const TWClass_UGL_Borehole*>(source)) {
        FSampleGD_Config_Descriptor = borehole->FSampleGD_Config_Descriptor;
        FCurrentUnitSystem = borehole->FCurrentUnitSystem;
        FDepthStructure = borehole->FDepthStructure;
    }
}

void TWClass_UGL_Borehole::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    const TWClass_UGL_Conf* configuration = UGL_Config();
    if (configuration && StandardGUID() == 0 && !configuration->HasDescriptionTypes()) {
        if (const TWClass_UGL_Conf_Standard* first = configuration->FirstStandard())
            SetStandardGUID(first->GUID());
    }
}

QString TWClass_UGL_Borehole::GetUserClassName() const
{
    if (StandardGUID() != 0) {
        const TWClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
        return standard ? standard->Name() : LocalizedString(1132);
    }
    const TWClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType();
    return type ? type->DescriptionTypeFullName() : LocalizedString(1132);
}

bool TWClass_UGL_Borehole::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!UGL_Config_Standard())
        return validInfo.Refuse(this, 5863);
    return TW_Borlex::ClassIsValid(validInfo);
}

TWClass_UGL_LayerData* TWClass_UGL_Borehole::LayerData() const
{
    return ChildAs<TWClass_UGL_LayerData>(PropLayerData);
}

TWClass_UGL_SampleData* TWClass_UGL_Borehole::SampleData() const
{
    return ChildAs<TWClass_UGL_SampleData>(PropSampleData);
}

QString TWClass_UGL_Borehole::UGL_Config_Descriptor() const
{
    if (!FSampleGD_Config_Descriptor.isEmpty())
        return FSampleGD_Config_Descriptor;
    const TWClass_Table* table = UGL_FindParent<TWClass_Table>(this);
    return table ? table->Descriptor() : QString();
}

TWClass_UGL_Conf* TWClass_UGL_Borehole::UGL_Config() const
{
    const TUGLConfigs* configurations = TUGLConfigs::Current();
    const QString descriptor = UGL_Config_Descriptor();
    return configurations && !descriptor.isEmpty() ? configurations->FindUGL(descriptor) : nullptr;
}

TWClass_UGL_Conf_DescriptionType* TWClass_UGL_Borehole::UGL_Config_DescriptionType() const
{
    const TWClass_UGL_Conf* configuration = UGL_Config();
    return configuration && !DescriptionTypeMacro().isEmpty()
               ? configuration->FindDescriptionType(DescriptionTypeMacro())
               : nullptr;
}

TWClass_UGL_Conf_Standard* TWClass_UGL_Borehole::UGL_Config_Standard() const
{
    const TWClass_UGL_Conf* configuration = UGL_Config();
    if (!configuration)
        return nullptr;
    if (StandardGUID() != 0 && DescriptionTypeMacro().isEmpty())
        return configuration->FindStandard(StandardGUID());
    const TWClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType();
    return type ? UGL_FindParent<TWClass_UGL_Conf_Standard>(type) : nullptr;
}

uint16_t TWClass_UGL_Borehole::UGL_StandardGUID() const
{
    const TWClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    return standard ? standard->GUID() : 0;
}

const TWClass_TableStructure* TWClass_UGL_Borehole::DepthStructure() const
{
    if (FDepthStructure)
        return FDepthStructure.get();
    const TWClass_Table* table = UGL_FindParent<TWClass_Table>(this);
    return table ? table->ReadTableStructure() : nullptr;
}

void TWClass_UGL_Borehole::SetDepthStructure(std::shared_ptr<const TWClass_TableStructure> structure)
{
    FDepthStructure = std::move(structure);
}

const TWClass_FieldDef* TWClass_UGL_Borehole::DepthField() const
{
    const TWClass_TableStructure* structure = DepthStructure();
    return structure ? structure->FieldDefs()->FindFieldDef(u"DEPTHTO"_s) : nullptr;
}

const TWClass_FieldDef* TWClass_UGL_Borehole::SampleField() const
{
    const TWClass_TableStructure* structure = DepthStructure();
    return structure ? structure->FieldDefs()->FindFieldDef(u"SMPLENGTH"_s) : nullptr;
}

// --- Depth values and units -------------------------------------------------------------------

bool TWClass_UGL_Borehole::UIUnitSystemSI() const
{
    const TWClass_FieldDef* depth = DepthField();
    return !depth || depth->GetShortUnitSymbol(CurrentUserUnitSystemGUID(), gstr_german) == u"m"_s;
}

QString TWClass_UGL_Borehole::UnitSystemSymbol(bool isSampleDescription, int32_t translateTRC) const
{
    const TResourceLanguage language =
        translateTRC < 0 ? gstr_automatic : TranslationTypeResourceLanguage(translateTRC);
    if (isSampleDescription) {
        if (const TWClass_FieldDef* sample = SampleField())
            return sample->GetShortUnitSymbol(FCurrentUnitSystem, language);
        if (UIUnitSystemSI()) {
            const TWClass_GUnitSystem* units = UnitConversionSystem();
            return translateTRC >= 0 && units ? units->GetUnitSymbolShortname(u"cm"_s, translateTRC) : u"cm"_s;
        }
    }
    const TWClass_FieldDef* depth = DepthField();
    return depth ? depth->GetShortUnitSymbol(FCurrentUnitSystem, language) : QString();
}

double TWClass_UGL_Borehole::DepthValueToView(bool isSampleDescription, double value) const
{
    const TWClass_FieldDef* depth = DepthField();
    if (!depth)
        return value;
    if (isSampleDescription) {
        if (const TWClass_FieldDef* sample = SampleField()) {
            double converted = value;
            if (const TWClass_GUnitSystem* units = UnitConversionSystem())
                units->Convert(depth->Field_Unit(), sample->Field_Unit(), converted, value);
            return sample->UnitConvertFromBasic(FCurrentUnitSystem, converted);
        }
        if (UIUnitSystemSI())
            return value * 100.0;
    }
    return depth->UnitConvertFromBasic(FCurrentUnitSystem, value);
}

double TWClass_UGL_Borehole::DepthValueFromView(bool isSampleDescription, double value) const
{
    const TWClass_FieldDef* depth = DepthField();
    if (!depth)
        return value;
    if (isSampleDescription) {
        if (const TWClass_FieldDef* sample = SampleField()) {
            double converted = value;
            if (const TWClass_GUnitSystem* units = UnitConversionSystem())
                units->Convert(sample->GetShortUnitSymbol(FCurrentUnitSystem, gstr_german), depth->Field_Unit(),
                               converted, value);
            return converted;
        }
        if (UIUnitSystemSI())
            return value / 100.0;
    }
    return depth->UnitConvertToBasic(FCurrentUnitSystem, value);
}

int32_t TWClass_UGL_Borehole::DepthValueDisplayDecimals(bool isSampleDescription) const
{
    const TWClass_FieldDef* field = isSampleDescription && SampleField() ? SampleField() : DepthField();
    return field ? field->GetNumericDisplayDecimals(FCurrentUnitSystem) : 2;
}

QString TWClass_UGL_Borehole::DepthValueToViewString(bool isSampleDescription, double value) const
{
    return QLocale().toString(DepthValueToView(isSampleDescription, value), 'f',
                              DepthValueDisplayDecimals(isSampleDescription));
}

QString TWClass_UGL_Borehole::DepthValueToXML(bool isSampleDescription, double value) const
{
    return Ext_FloatToStrFixedDot(DepthValueToView(isSampleDescription, value),
                                  DepthValueDisplayDecimals(isSampleDescription));
}

void TWClass_UGL_Borehole::UNITS_UnitSystemConvert(const QString& unitSystem)
{
    FCurrentUnitSystem = unitSystem;
    const TWClass_FieldDef* depth = DepthField();
    std::unique_ptr<TAffineConstant> factor;
    if (!depth || !depth->NeedFromBasicUnitConvert(unitSystem, factor) || !factor)
        return;
    const double offset = factor->Offset();
    const double scale = factor->Factor();
    TWUGLBoreholeDetail::ForEachDepth(*this, [offset, scale](double value) { return (value + offset) * scale; });
}

void TWClass_UGL_Borehole::UnitConversion(int32_t conversionType)
{
    TWUGLBoreholeDetail::ForEachDepth(*this, [conversionType](double value) {
        double converted = value;
        if (value != 0.0)
            Ext_ConvertDynamicUnit(converted, u"m_ft.@8.2"_s, 2, 2, static_cast<TUnitConversionType>(conversionType));
        return converted;
    });
}

// --- Tables ---------------------------------------------------------------------------------

std::unique_ptr<TWClass_TableStructure> TWClass_UGL_Borehole::CreateLayerTableStructure() const
{
    const TWClass_UGL_Conf* configuration = UGL_Config();
    return configuration ? configuration->CreateLayerTableStructure(false, DepthField()) : nullptr;
}

void TWClass_UGL_Borehole::FillOutLayerRecord(const TWClass_UGL_Layer& layer, TWClass_Record& record) const
{
    record.SetValue(4, Ext_FloatToStrFixedDot(layer.Top(), 2));
    record.SetValue(5, Ext_FloatToStrFixedDot(layer.Bottom(), 2));
    record.SetValue(6, layer.Description());
    record.SetValue(7, layer.GroundUnit());
    record.SetValue(8, layer.UnitSymbol());
}

void TWClass_UGL_Borehole::AddSpecialTranslationStyleFields(TWClass_FieldDefs& fieldDefs) const
{
    if (const TWClass_UGL_Conf_Standard* standard = UGL_Config_Standard())
        standard->AddSpecialTranslationStyleFields(fieldDefs);
}

int32_t TWClass_UGL_Borehole::SearchAndReplace(const QString& fieldName, const QString& searchFor,
                                               const QString& replaceWith)
{
    using TWUGLBoreholeDetail::ReplaceFirst;
    const bool descriptions = fieldName.compare(u"GEOLDESC"_s, Qt::CaseInsensitive) == 0;
    const bool groundUnits = fieldName.compare(u"GROUNDUNIT"_s, Qt::CaseInsensitive) == 0;
    if (!descriptions && !groundUnits)
        return 0;
    int32_t changed = 0;
    const auto replaceIn = [&](QString text, const std::function<void(const QString&)>& store) {
        if (ReplaceFirst(text, searchFor, replaceWith)) {
            store(text);
            ++changed;
        }
    };
    TWClass_UGL_LayerData* layers = LayerData();
    for (qsizetype i = 0; i < layers->LayerCount(); ++i) {
        TWClass_UGL_Layer* layer = layers->Layer(i);
        if (groundUnits) {
            replaceIn(layer->GroundUnit(), [layer](const QString& text) { layer->SetGroundUnit(text); });
            continue;
        }
        replaceIn(layer->Description(), [layer](const QString& text) { layer->SetDescription(text); });
        const TWClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
        for (qsizetype j = 0; j < subLayers->Count(); ++j) {
            TWClass_UGL_SubLayer* subLayer = subLayers->Item(j);
            replaceIn(subLayer->Description(), [subLayer](const QString& text) { subLayer->SetDescription(text); });
        }
    }
    if (descriptions) {
        const TWClass_UGL_Samples* samples = SampleData()->UGL_Samples();
        for (qsizetype s = 0; s < samples->Count(); ++s) {
            const TWClass_UGL_LayerData* sampleLayers = samples->Item(s)->LayerData();
            for (qsizetype l = 0; l < sampleLayers->LayerCount(); ++l) {
                TWClass_UGL_Layer* layer = sampleLayers->Layer(l);
                replaceIn(layer->Description(), [layer](const QString& text) { layer->SetDescription(text); });
            }
        }
    }
    return changed;
}

void TWClass_UGL_Borehole::LaySamplesEndToEnd(TWClass_UGL_LayerData& log) const
{
    constexpr double tolerance = 1e-9;
    log.UGL_Layers()->FreeAll();
    double lastBottom = 0.0;
    const TWClass_UGL_Samples* samples = SampleData()->UGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TWClass_UGL_LayerData* layers = samples->Item(s)->LayerData();
        for (qsizetype l = 0; l < layers->LayerCount(); ++l) {
            const TWClass_UGL_Layer* layer = layers->Layer(l);
            const double top = layer->TopSampleLayer();
            const double bottom = layer->BottomSampleLayer();
            if (bottom <= lastBottom + tolerance)
                continue;
            if (lastBottom + tolerance < top) {
                TWClass_UGL_Layer* gap = log.AddLayer(top);
                gap->RuntimeEmptySampleLayer = true;
            }
            auto* copy = static_cast<TWClass_UGL_Layer*>(log.UGL_Layers()->AddClassCopyToCollection(layer));
            copy->SetBottom(bottom);
            lastBottom = bottom;
        }
    }
}

QString TWClass_UGL_Borehole::SampleDescriptionText(const TWClass_UGL_Sample& sample)
{
    QStringList texts;
    const TWClass_UGL_LayerData* layers = sample.LayerData();
    for (qsizetype l = 0; l < layers->LayerCount(); ++l)
        texts.append(layers->Layer(l)->DescriptionWithoutLF() + u'.');
    return texts.join(u' ');
}

void TWClass_UGL_Borehole::ClearAllDescriptionsAfterStandardChange()
{
    LayerData()->UGL_Layers()->FreeAll();
    const TWClass_UGL_Samples* samples = SampleData()->UGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s)
        samples->Item(s)->LayerData()->UGL_Layers()->FreeAll();
}

void TWClass_UGL_Borehole::RefreshLayerGUIDS()
{
    const TWClass_UGL_LayerData* layers = LayerData();
    for (qsizetype i = 0; i < layers->LayerCount(); ++i)
        layers->Layer(i)->RefreshGUIDs();
    const TWClass_UGL_Samples* samples = SampleData()->UGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TWClass_UGL_LayerData* sampleLayers = samples->Item(s)->LayerData();
        for (qsizetype l = 0; l < sampleLayers->LayerCount(); ++l)
            sampleLayers->Layer(l)->RefreshGUIDs();
    }
}

// --- The borehole descriptions of an object -----------------------------------------------------

void TWClass_UGL_Boreholes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Borehole::StaticClass());
}

QString TWClass_UGL_Boreholes::GetUserClassName() const
{
    return LocalizedString(5633);
}

void TWClass_UGL_Boreholes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Borehole::StaticClass());
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_hideworkbutton;
}

TWClass_UGL_Borehole* TWClass_UGL_Boreholes::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_Borehole*>(CollectionItemClass(index));
}

TWClass_UGL_Borehole* TWClass_UGL_Boreholes::FindByDescriptionTypeMacro(const QString& macro) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i)->DescriptionTypeMacro() == macro)
            return Item(i);
    }
    return nullptr;
}

void TWClass_UGL_Boreholes::ChangeSamplesINVID(const QString& newProjectId, int32_t newLocationNumber)
{
    const QString head = newProjectId + QString::number(newLocationNumber).rightJustified(4, u'0');
    for (qsizetype b = 0; b < Count(); ++b) {
        const TWClass_UGL_Samples* samples = Item(b)->SampleData()->UGL_Samples();
        for (qsizetype s = 0; s < samples->Count(); ++s) {
            TWClass_UGL_Sample* sample = samples->Item(s);
            sample->SetINVID(head + sample->INVID().mid(10, 6));
        }
    }
}

bool TWClass_UGL_Boreholes::HasLayerData() const
{
    return Count() > 0 && Item(0)->LayerData()->LayerCount() > 0;
}

bool TWClass_UGL_Boreholes::InvalidConfigFile() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (!Item(i)->UGL_Config_Standard())
            return true;
    }
    return false;
}

void TWClass_UGL_Boreholes::UnitConversion(int32_t conversionType)
{
    for (qsizetype i = 0; i < Count(); ++i)
        Item(i)->UnitConversion(conversionType);
}

void TWClass_UGL_Boreholes::UNITS_UnitSystemConvert(const QString& unitSystem)
{
    for (qsizetype i = 0; i < Count(); ++i)
        Item(i)->UNITS_UnitSystemConvert(unitSystem);
}

void TWClass_UGL_Boreholes::RefreshLayerGUIDS()
{
    for (qsizetype i = 0; i < Count(); ++i)
        Item(i)->RefreshLayerGUIDS();
}
