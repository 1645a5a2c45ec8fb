#include "measurements/import/TW_GMesImportParameterLink.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurements/import/TW_ImportLinkTable.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GMesImportParameterLink, TW_Borlex)

TWClass_GMesImportParameterLink::TWClass_GMesImportParameterLink() = default;
TWClass_GMesImportParameterLink::~TWClass_GMesImportParameterLink() = default;

void TWClass_GMesImportParameterLink::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDataTypeDesc);
    InitBorlexClass<TWClass_Table>(PropLinkItems);
}

void TWClass_GMesImportParameterLink::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FFieldDefs = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
}

void TWClass_GMesImportParameterLink::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TW_ImportLinkTable(*LinkItems()).AssignSystemStructure(u"MESIMPORTPARAMETERLINK"_s);
}

QString TWClass_GMesImportParameterLink::GetUserClassName() const
{
    return LocalizedString(8888);
}

TWClass_Table* TWClass_GMesImportParameterLink::LinkItems() const
{
    return ChildAs<TWClass_Table>(PropLinkItems);
}

QString TWClass_GMesImportParameterLink::FactorText(double factor)
{
    return Ext_ExpandExponent(Ext_FloatToStrGeneralDot(factor));
}

void TWClass_GMesImportParameterLink::SetupDataTypeFields(const TWClass_MeasurementDataType* dataType,
                                                          bool addValueFields)
{
    FFieldDefs->FreeAll();
    if (!dataType)
        return;
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*FFieldDefs, dtfltp_UserParameters);
    if (!addValueFields)
        return;
    auto valueFields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_val, *valueFields);
    static const QStringList keyFields{u"INVID"_s,    u"SMPID"_s,    u"PARAM_DESC"_s,
                                       u"MESVALUE"_s, u"PARSMPID"_s, u"BORLEXGUID"_s};
    TW_ImportLinkTable::AddFieldsExcept(*FFieldDefs, *valueFields, keyFields);
}

void TWClass_GMesImportParameterLink::AddSampleTableFields(const TWClass_TableStructure& structure,
                                                           const QStringList& supportedSmpFields)
{
    static const QStringList skipped{u"INVID"_s, u"PRJ_ID"_s, u"LOCID"_s, u"RECID"_s};
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field || skipped.contains(field->Field_Name(), Qt::CaseInsensitive))
            continue;
        const QString name = u'#' + field->Field_Name();
        if (!supportedSmpFields.contains(name, Qt::CaseInsensitive))
            continue;
        auto* copy = static_cast<TWClass_FieldDef*>(FFieldDefs->AddClassCopyToCollection(field));
        copy->SetField_Name(name);
    }
}

void TWClass_GMesImportParameterLink::AddLink(const TWClass_FieldDef& field, const QString& sourceColumn,
                                              const QString& factor)
{
    TWClass_Record* link = LinkItems()->AppendRecord();
    link->SetValue(LinkLong, field.Field_LongDisplay());
    link->SetValue(LinkField, field.Field_Name());
    link->SetValue(LinkSource, sourceColumn);
    link->SetValue(LinkUnit, field.Field_Unit());
    if (field.FieldTypeNumeric())
        link->SetValue(LinkFactor, factor.isEmpty() ? u"1"_s : factor);
}

void TWClass_GMesImportParameterLink::AddLink(const QString& fieldName, const QString& sourceColumn,
                                              const QString& factor)
{
    TWClass_Record* link = LinkItems()->AppendRecord();
    link->SetValue(LinkLong, fieldName);
    link->SetValue(LinkField, fieldName);
    link->SetValue(LinkSource, sourceColumn);
    link->SetValue(LinkFactor, factor);
}

void TWClass_GMesImportParameterLink::ImportLinks(const TWClass_MeasurementDataType* dataType,
                                                  const QStringList& lines, QStringList* invalidFactors)
{
    LinkItems()->TableData()->ClearRecords();
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString fieldName = line.left(equals);
        const QString rest = line.mid(equals + 1);
        QString source = rest;
        QString factor;
        const qsizetype star = rest.indexOf(u'*');
        if (star >= 0) {
            const QString factorText = rest.left(star);
            source = rest.mid(star + 1);
            double value = 0.0;
            if (Ext_TryStrToFloat(factorText, value))
                factor = FactorText(value);
            else if (invalidFactors)
                invalidFactors->append(line);
        }
        const TWClass_FieldDef* field =
            dataType ? dataType->FIELDDEFS_DATTYPE_FindFieldDef(fieldName) : nullptr;
        if (field) {
            AddLink(*field, source, factor);
        } else {
            TWClass_Record* link = LinkItems()->AppendRecord();
            link->SetValue(LinkField, fieldName);
            link->SetValue(LinkSource, source);
            link->SetValue(LinkFactor, factor);
        }
    }
}

void TWClass_GMesImportParameterLink::CheckLinks(const TWClass_MeasurementDataType& dataType)
{
    TWClass_Table* links = LinkItems();
    for (int32_t r = 0; r < links->RecordCount(); ++r) {
        TWClass_Record* link = links->GetRecord(r);
        if (!link->GetValue(LinkLong).isEmpty())
            continue;
        if (const TWClass_FieldDef* field =
                dataType.FIELDDEFS_DATTYPE_FindFieldDef(link->GetValue(LinkField))) {
            link->SetValue(LinkLong, field->Field_LongDisplay());
            link->SetValue(LinkUnit, field->Field_Unit());
        }
    }
}

bool TWClass_GMesImportParameterLink::HasDataTypeParameter(const QString& fieldName) const
{
    return TW_ImportLinkTable(*LinkItems()).Has(LinkField, fieldName);
}

bool TWClass_GMesImportParameterLink::HasParameterDataSource(const QString& sourceColumn) const
{
    return TW_ImportLinkTable(*LinkItems()).Has(LinkSource, sourceColumn);
}

QString TWClass_GMesImportParameterLink::GetDataTypeFieldName(const QString& sourceColumn,
                                                              double& factor) const
{
    const int32_t r = TW_ImportLinkTable(*LinkItems()).Find(LinkSource, sourceColumn);
    if (r < 0)
        return QString();
    const TWClass_Record* link = LinkItems()->GetRecord(r);
    double value = 0.0;
    if (Ext_TryStrToFloat(link->GetValue(LinkFactor), value))
        factor = value;
    return link->GetValue(LinkField);
}

QString TWClass_GMesImportParameterLink::GetDataSourceFieldName(const QString& fieldName) const
{
    return TW_ImportLinkTable(*LinkItems()).Lookup(LinkField, fieldName, LinkSource);
}

bool TWClass_GMesImportParameterLink::IsValidLink(const TWClass_Record& link) const
{
    return FFieldDefs->FindFieldDef(link.GetValue(LinkField)) &&
           DataSourceItems.contains(link.GetValue(LinkSource), Qt::CaseInsensitive);
}

bool TWClass_GMesImportParameterLink::DeleteInvalid()
{
    return TW_ImportLinkTable(*LinkItems()).DeleteInvalid([this](const TWClass_Record& link) {
        return IsValidLink(link);
    });
}

bool TWClass_GMesImportParameterLink::AutoLink()
{
    // A sample field "#NAME" is also found by its column "NAME".
    const auto matches = [](const TWClass_FieldDef& field, const QString& source) {
        return TW_ImportLinkTable::SameText(source, field.Field_Name()) ||
               TW_ImportLinkTable::SameText(u'#' + source, field.Field_Name()) ||
               TW_ImportLinkTable::SameText(source, field.Field_LongDisplay());
    };
    return TW_ImportLinkTable(*LinkItems())
        .AutoLinkFields(
            *FFieldDefs, LinkField, LinkSource, DataSourceItems, matches,
            [this](const TWClass_FieldDef& field, const QString& source) { AddLink(field, source, u"1"_s); });
}

void TWClass_GMesImportParameterLink::PrepareDataTypeLinks(const TWClass_MeasurementDataType& dataType)
{
    SetDataTypeDesc(dataType.Descriptor());
    SetupDataTypeFields(&dataType, false);
    for (qsizetype i = 0; i < FFieldDefs->Count(); ++i) {
        if (const TWClass_FieldDef* field = FFieldDefs->FieldDef(i))
            AddLink(*field, field->Field_Name(), u"1"_s);
    }
}
