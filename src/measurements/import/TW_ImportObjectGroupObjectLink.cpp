#include "measurements/import/TW_ImportObjectGroupObjectLink.h"

#include "foundation/model/TW_Property.h"
#include "measurements/import/TW_ImportLinkTable.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ImportObjectGroupObjectLink, TW_Borlex)

TWClass_ImportObjectGroupObjectLink::TWClass_ImportObjectGroupObjectLink() = default;
TWClass_ImportObjectGroupObjectLink::~TWClass_ImportObjectGroupObjectLink() = default;

void TWClass_ImportObjectGroupObjectLink::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropTableDesc);
    InitBorlexClass<TWClass_Table>(PropLinkItems);
}

void TWClass_ImportObjectGroupObjectLink::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FFieldDefs = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
}

void TWClass_ImportObjectGroupObjectLink::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TW_ImportLinkTable(*LinkItems()).AssignSystemStructure(u"GROUPIMPORTOBJECTLINK"_s);
}

TWClass_Table* TWClass_ImportObjectGroupObjectLink::LinkItems() const
{
    return ChildAs<TWClass_Table>(PropLinkItems);
}

void TWClass_ImportObjectGroupObjectLink::SetupTableFields(const TWClass_TableStructure* structure)
{
    FFieldDefs->FreeAll();
    if (!structure)
        return;
    static const QStringList technical{u"RECID"_s,     u"LOCTYPE"_s,  u"PHYSFILE"_s,
                                       u"OPT_PARAM"_s, u"LOCKINFO"_s, u"EPSG"_s};
    TW_ImportLinkTable::AddFieldsExcept(*FFieldDefs, *structure->FieldDefs(), technical);
}

void TWClass_ImportObjectGroupObjectLink::AddLink(const TWClass_FieldDef& field, const QString& sourceColumn)
{
    TWClass_Record* link = LinkItems()->AppendRecord();
    link->SetValue(LinkLong, field.Field_LongDisplay());
    link->SetValue(LinkField, field.Field_Name());
    link->SetValue(LinkSource, sourceColumn);
}

void TWClass_ImportObjectGroupObjectLink::AddLink(const QString& fieldName, const QString& sourceColumn)
{
    TWClass_Record* link = LinkItems()->AppendRecord();
    link->SetValue(LinkLong, fieldName);
    link->SetValue(LinkField, fieldName);
    link->SetValue(LinkSource, sourceColumn);
}

bool TWClass_ImportObjectGroupObjectLink::HasParameter(const QString& fieldName) const
{
    return TW_ImportLinkTable(*LinkItems()).Has(LinkField, fieldName);
}

bool TWClass_ImportObjectGroupObjectLink::HasParameterDataSource(const QString& sourceColumn) const
{
    return TW_ImportLinkTable(*LinkItems()).Has(LinkSource, sourceColumn);
}

QString TWClass_ImportObjectGroupObjectLink::GetTableFieldName(const QString& sourceColumn) const
{
    return TW_ImportLinkTable(*LinkItems()).Lookup(LinkSource, sourceColumn, LinkField);
}

QString TWClass_ImportObjectGroupObjectLink::GetDataSourceFieldName(const QString& fieldName) const
{
    return TW_ImportLinkTable(*LinkItems()).Lookup(LinkField, fieldName, LinkSource);
}

bool TWClass_ImportObjectGroupObjectLink::IsValidLink(const TWClass_Record& link) const
{
    return FFieldDefs->FindFieldDef(link.GetValue(LinkField)) &&
           DataSourceItems.contains(link.GetValue(LinkSource), Qt::CaseInsensitive);
}

bool TWClass_ImportObjectGroupObjectLink::AutoLink()
{
    const auto matches = [](const TWClass_FieldDef& field, const QString& source) {
        return TW_ImportLinkTable::SameText(source, field.Field_Name()) ||
               TW_ImportLinkTable::SameText(source, field.Field_LongDisplay());
    };
    return TW_ImportLinkTable(*LinkItems())
        .AutoLinkFields(
            *FFieldDefs, LinkField, LinkSource, DataSourceItems, matches,
            [this](const TWClass_FieldDef& field, const QString& source) { AddLink(field, source); });
}

bool TWClass_ImportObjectGroupObjectLink::DeleteInvalid()
{
    return TW_ImportLinkTable(*LinkItems()).DeleteInvalid([this](const TWClass_Record& link) {
        return IsValidLink(link);
    });
}
