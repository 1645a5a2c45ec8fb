#include "geotechnics/grounddescriptions/TUGLObjectServices.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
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
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TUGLObjectServicesDetail {

thread_local QString SelectedSampleDescriptionType;

// The property of a ground type that holds its ground code.
constexpr uint16_t GroundCodeProperty = 26;

const QString SampleLogTable = u"%W1SMPGD"_s;
const QString SampleDescriptionField = u"%SMPDESC"_s;

QString SampleLogDescriptor(const TWClass_UGL_Borehole& borehole)
{
    return borehole.DescriptionTypeMacro().isEmpty() ? SampleLogTable
                                                     : SampleLogTable + u':' + borehole.DescriptionTypeMacro();
}

// The samples' layers laid end to end into the borehole of the object's run-time sample table.
void PrepareSampleLog(TWClass_BorlexObject& object, const QString& sourceDescriptor,
                      const TWClass_UGL_Borehole& source, const QString& logDescriptor)
{
    TWClass_Table* table = object.TABLES_FindTable(logDescriptor);
    auto* log = table ? dynamic_cast<TWClass_UGL_Borehole*>(table->TableClassData()) : nullptr;
    if (!log)
        return;
    log->SetStandardGUID(source.StandardGUID());
    log->SetDescriptionTypeMacro(source.DescriptionTypeMacro());
    log->FSampleGD_Config_Descriptor = sourceDescriptor;
    source.LaySamplesEndToEnd(*log->LayerData());
}

// Every sample record of the table whose investigation id (value 2) has a description gets its
// text in "%SMPDESC".
void FillSampleDescriptions(TWClass_BorlexObject& object, const QString& tableDescriptor,
                            const TWClass_UGL_Borehole& borehole)
{
    TWClass_Table* table = object.TABLES_FindTable(tableDescriptor);
    if (!table)
        return;
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    qsizetype field = fields->FindFieldIndex(SampleDescriptionField);
    if (field < 0) {
        fields->AddMemoFieldDef(SampleDescriptionField, u"Ground description"_s);
        field = fields->Count() - 1;
    }
    const TWClass_UGL_Samples* samples = borehole.SampleData()->UGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TWClass_UGL_Sample* sample = samples->Item(s);
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            TWClass_Record* record = table->GetRecord(r);
            if (record->GetValue(2) == sample->INVID()) {
                record->SetValue(field, TWClass_UGL_Borehole::SampleDescriptionText(*sample));
                break;
            }
        }
    }
}

} // namespace TUGLObjectServicesDetail

TUGLSelectedSampleDescriptionType::TUGLSelectedSampleDescriptionType(const QString& macro)
    : FPrevious(TUGLObjectServicesDetail::SelectedSampleDescriptionType)
{
    TUGLObjectServicesDetail::SelectedSampleDescriptionType = macro;
}

TUGLSelectedSampleDescriptionType::~TUGLSelectedSampleDescriptionType()
{
    TUGLObjectServicesDetail::SelectedSampleDescriptionType = FPrevious;
}

QString TUGLSelectedSampleDescriptionType::Current()
{
    return TUGLObjectServicesDetail::SelectedSampleDescriptionType;
}

TWClass_UGL_Borehole* TUGLObjectServices::FindBorehole(const TW_Borlex& classData,
                                                       const QString& descriptionTypeMacro)
{
    if (const auto* borehole = dynamic_cast<const TWClass_UGL_Borehole*>(&classData))
        return const_cast<TWClass_UGL_Borehole*>(borehole);
    const auto* description = dynamic_cast<const TWClass_UGL_ObjectGroundDescription*>(&classData);
    const TWClass_UGL_Boreholes* boreholes = description ? description->UGL_Boreholes() : nullptr;
    if (!boreholes || boreholes->Count() == 0)
        return nullptr;
    return descriptionTypeMacro.isEmpty() ? boreholes->Item(0)
                                          : boreholes->FindByDescriptionTypeMacro(descriptionTypeMacro);
}

bool TUGLObjectServices::PrepareLayerTable(const TW_Borlex& classData, const QString& descriptionTypeMacro,
                                           TWClass_Table& layerTable) const
{
    const TWClass_UGL_Borehole* borehole = FindBorehole(classData, descriptionTypeMacro);
    if (!borehole)
        return false;
    borehole->LayerData()->CreateBorlexLayerTable(layerTable);
    return true;
}

bool TUGLObjectServices::SetLayerQueryTexts(const TWClass_Record& record, const QString& ids, const QString& names,
                                            const QString& value) const
{
    // The records of a prepared layer table name the description they were made from.
    auto* description = record.BorlexTag
                            ? dynamic_cast<TWClass_UGL_Description*>(static_cast<TW_Borlex*>(record.BorlexTag))
                            : nullptr;
    if (!description)
        return false;
    description->WLQ_ID = ids;
    description->WLQ_NAME = names;
    description->WLQ_RESULT = value;
    return true;
}

bool TUGLObjectServices::InvalidConfigFile(const TW_Borlex& classData) const
{
    if (const auto* description = dynamic_cast<const TWClass_UGL_ObjectGroundDescription*>(&classData))
        return description->InvalidConfigFile();
    if (const auto* borehole = dynamic_cast<const TWClass_UGL_Borehole*>(&classData))
        return !borehole->UGL_Config_Standard();
    return false;
}

void TUGLObjectServices::AddDescriptionTypesListToSamples(const TW_Borlex& classData, TBorlexStringList& list,
                                                          const QString& measurementId) const
{
    const auto* description = dynamic_cast<const TWClass_UGL_ObjectGroundDescription*>(&classData);
    if (!description)
        return;
    const TWClass_UGL_Boreholes* boreholes = description->UGL_Boreholes();
    for (qsizetype i = 0; i < boreholes->Count(); ++i) {
        const TWClass_UGL_Conf_DescriptionType* type = boreholes->Item(i)->UGL_Config_DescriptionType();
        if (!type)
            continue;
        list.Add(QString::number(98) + u'\t' + measurementId + u' ' + type->DescriptionTypeFullName() +
                 u" [->SMPREP:"_s + boreholes->Item(i)->DescriptionTypeMacro() + u']');
    }
}

int32_t TUGLObjectServices::SearchAndReplace(TW_Borlex& classData, const QString& fieldName,
                                             const QString& searchFor, const QString& replaceWith) const
{
    if (auto* borehole = dynamic_cast<TWClass_UGL_Borehole*>(&classData))
        return borehole->SearchAndReplace(fieldName, searchFor, replaceWith);
    auto* description = dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(&classData);
    if (!description)
        return 0;
    int32_t changed = 0;
    const TWClass_UGL_Boreholes* boreholes = description->UGL_Boreholes();
    for (qsizetype i = 0; i < boreholes->Count(); ++i)
        changed += boreholes->Item(i)->SearchAndReplace(fieldName, searchFor, replaceWith);
    return changed;
}

bool TUGLObjectServices::ExportLayers(const TW_Borlex& classData, const QString& descriptionTypeMacro,
                                      std::vector<TExportLayer>& layers) const
{
    const TWClass_UGL_Borehole* borehole = FindBorehole(classData, descriptionTypeMacro);
    if (!borehole)
        return false;
    const TWClass_UGL_LayerData* data = borehole->LayerData();
    for (qsizetype i = 0; i < data->LayerCount(); ++i) {
        const TWClass_UGL_Layer* layer = data->Layer(i);
        layers.push_back({layer->Top(), layer->Bottom(), layer->GroundUnit(), layer->UnitSymbol(),
                          layer->DescriptionWithoutLF()});
    }
    return true;
}

void TUGLObjectServices::Layers(const TW_Borlex& classData, const QString& descriptionTypeMacro,
                                std::vector<TWClass_BorlexObject::TAGSLayer>& layers) const
{
    const TWClass_UGL_Borehole* borehole = FindBorehole(classData, descriptionTypeMacro);
    if (!borehole)
        return;
    const TWClass_UGL_LayerData* data = borehole->LayerData();
    for (qsizetype i = 0; i < data->LayerCount(); ++i) {
        const TWClass_UGL_Layer* layer = data->Layer(i);
        TWClass_BorlexObject::TAGSLayer row;
        row.Top = layer->Top();
        row.Bottom = layer->Bottom();
        row.Description = layer->DescriptionWithoutLF();
        row.LegendNumber = layer->UGL_Description()->AGSLegendNumber();
        row.LegendName = layer->UGL_Description()->WLQ_NAME;
        row.GroundUnit = layer->GroundUnit();
        // The ground code is the main ground type's property 26.
        if (const TWClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType())
            if (const TWClass_UGL_Property* code = type->UGL_Properties()->FindByGUID(TUGLObjectServicesDetail::GroundCodeProperty))
                row.BGSCode = code->PropValue().toUpper();
        const TWClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
        for (qsizetype j = 0; j < subLayers->Count(); ++j) {
            const TWClass_UGL_SubLayer* subLayer = subLayers->Item(j);
            TWClass_BorlexObject::TAGSLayer::TSub sub;
            sub.TopDefined = subLayer->TopDefined() || subLayer->AtDefined();
            sub.BottomDefined = subLayer->BottomDefined();
            sub.Top = subLayer->Top();
            sub.Bottom = subLayer->Bottom();
            sub.Description = subLayer->DescriptionWithoutLF();
            row.SubLayers.push_back(sub);
        }
        layers.push_back(row);
    }
}

void TUGLObjectServices::PrepareForGraphic(TWClass_BorlexObject& object, TWClass_Table& table,
                                           const QString& /*unitSystem*/) const
{
    using namespace TUGLObjectServicesDetail;
    const auto* description = dynamic_cast<const TWClass_UGL_ObjectGroundDescription*>(table.TableClassData());
    if (!description)
        return;
    TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    if (!fields->FindFieldDef(u"UNITSYMBOL"_s))
        fields->AddTextFieldDef(u"UNITSYMBOL"_s, 254, LocalizedString(2073));
    const QString selected = TUGLSelectedSampleDescriptionType::Current();
    const TWClass_UGL_Boreholes* boreholes = description->UGL_Boreholes();
    for (qsizetype i = 0; i < boreholes->Count(); ++i) {
        const TWClass_UGL_Borehole* borehole = boreholes->Item(i);
        const bool first = i == 0;
        borehole->AddSpecialTranslationStyleFields(*fields);
        if (first && !borehole->DescriptionTypeMacro().isEmpty())
            PrepareSampleLog(object, table.Descriptor(), *borehole, SampleLogTable);
        PrepareSampleLog(object, table.Descriptor(), *borehole, SampleLogDescriptor(*borehole));
        if (selected.isEmpty()) {
            if (first) {
                FillSampleDescriptions(object, u"W1SAMPLE"_s, *borehole);
                FillSampleDescriptions(object, SampleLogTable, *borehole);
            }
            FillSampleDescriptions(object, SampleLogDescriptor(*borehole), *borehole);
        } else if (borehole->DescriptionTypeMacro() == selected) {
            FillSampleDescriptions(object, u"W1SAMPLE"_s, *borehole);
            FillSampleDescriptions(object, SampleLogTable, *borehole);
        }
    }
}
