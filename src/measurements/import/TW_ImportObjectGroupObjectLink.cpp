#include "measurements/import/TW_ImportObjectGroupObjectLink.h"

#include "foundation/model/TW_Property.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ImportObjectGroupObjectLink, TW_Borlex)

namespace TWImportObjectGroupObjectLinkDetail {

bool SameObjectLinkText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace TWImportObjectGroupObjectLinkDetail

using namespace TWImportObjectGroupObjectLinkDetail;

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
    if (const TWClass_TableStructure* system =
            SystemStructures().GetSystemStructure(u"GROUPIMPORTOBJECTLINK"_s))
        LinkItems()->TableStructure()->AssignClass(system);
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
    const TWClass_FieldDefs* fields = structure->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (field && !technical.contains(field->Field_Name(), Qt::CaseInsensitive))
            FFieldDefs->AddClassCopyToCollection(field);
    }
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
    const TWClass_Table* links = LinkItems();
    for (int32_t r = 0; r < links->RecordCount(); ++r) {
        if (SameObjectLinkText(links->GetRecord(r)->GetValue(LinkField), fieldName))
            return true;
    }
    return false;
}

bool TWClass_ImportObjectGroupObjectLink::HasParameterDataSource(const QString& sourceColumn) const
{
    const TWClass_Table* links = LinkItems();
    for (int32_t r = 0; r < links->RecordCount(); ++r) {
        if (SameObjectLinkText(links->GetRecord(r)->GetValue(LinkSource), sourceColumn))
            return true;
    }
    return false;
}

QString TWClass_ImportObjectGroupObjectLink::GetTableFieldName(const QString& sourceColumn) const
{
    const TWClass_Table* links = LinkItems();
    for (int32_t r = 0; r < links->RecordCount(); ++r) {
        const TWClass_Record* link = links->GetRecord(r);
        if (SameObjectLinkText(link->GetValue(LinkSource), sourceColumn))
            return link->GetValue(LinkField);
    }
    return QString();
}

QString TWClass_ImportObjectGroupObjectLink::GetDataSourceFieldName(const QString& fieldName) const
{
    const TWClass_Table* links = LinkItems();
    for (int32_t r = 0; r < links->RecordCount(); ++r) {
        const TWClass_Record* link = links->GetRecord(r);
        if (SameObjectLinkText(link->GetValue(LinkField), fieldName))
            return link->GetValue(LinkSource);
    }
    return QString();
}

bool TWClass_ImportObjectGroupObjectLink::IsValidLink(const TWClass_Record& link) const
{
    return FFieldDefs->FindFieldDef(link.GetValue(LinkField)) &&
           DataSourceItems.contains(link.GetValue(LinkSource), Qt::CaseInsensitive);
}

bool TWClass_ImportObjectGroupObjectLink::AutoLink()
{
    bool added = false;
    for (qsizetype i = 0; i < FFieldDefs->Count(); ++i) {
        const TWClass_FieldDef* field = FFieldDefs->FieldDef(i);
        if (!field || HasParameter(field->Field_Name()))
            continue;
        for (const QString& column : DataSourceItems) {
            if (HasParameterDataSource(column))
                continue;
            if (SameObjectLinkText(column, field->Field_Name()) ||
                SameObjectLinkText(column, field->Field_LongDisplay())) {
                AddLink(*field, column);
                added = true;
                break;
            }
        }
    }
    return added;
}

bool TWClass_ImportObjectGroupObjectLink::DeleteInvalid()
{
    TWClass_Table* links = LinkItems();
    bool removed = false;
    for (int32_t r = links->RecordCount() - 1; r >= 0; --r) {
        if (!IsValidLink(*links->GetRecord(r))) {
            links->DeleteRecord(r);
            removed = true;
        }
    }
    return removed;
}
