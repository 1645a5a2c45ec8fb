#include "schema/tables/TW_SystemStructures.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_SystemStructureTables.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SystemStructures, TW_Borlex)

namespace TWSystemStructuresDetail {

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

bool IsFieldOf(const TSysFldDef& field, const QString& descriptor)
{
    return QStringView(field.TAB_DESC).compare(descriptor, Qt::CaseInsensitive) == 0;
}

void AddSystemStructure(TWClass_TableStructures& structures, const TSysTableDef& table)
{
    auto* structure = structures.AddClassToCollection<TWClass_TableStructure>();
    TWClass_TableDescription* description = structure->Description();
    const QString descriptor = Text(table.TAB_DESC);
    description->SetTab_Desc(descriptor);
    if (table.RESID != 0) {
        description->SetDisplayNameCLDefault(LocalizedString(table.RESID));
        description->DisplayName_LocalizeStrings()->SetupFromResource(table.RESID);
    } else {
        description->SetDisplayNameCLDefault(Text(table.TAB_NAME));
        description->DisplayName_LocalizeStrings()->SetString(gstr_german, Text(table.TAB_NAME));
    }

    TWClass_FieldDefs* fieldDefs = structure->FieldDefs();
    for (const TSysFldDef& row : SystemFieldDefs()) {
        if (!IsFieldOf(row, descriptor))
            continue;
        TWClass_FieldDef* field = fieldDefs->AddField(
            Text(row.FIELD_NAME), QString(QChar(row.FIELD_TYPE)), 0, Text(row.FIELD_DEF), Text(row.FIELD_FMT),
            Text(row.FIELD_UNIT), Text(row.FIELD_GRP), Text(row.FIELD_DIC), LocalizedString(row.FIELD_ResID),
            row.FIELD_OPT, row.FIELD_CNT, row.FIELD_DEC, row.FIELD_LEN);
        field->Field_LongLocalizeStrings()->SetupFromResource(row.FIELD_ResID);
    }
}

} // namespace TWSystemStructuresDetail

void TWClass_SystemStructures::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TableStructures>(PropTableStructures);
}

void TWClass_SystemStructures::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TWClass_TableStructures* structures = TableStructures();
    if (!structures)
        return;
    for (qsizetype i = structures->Count() - 1; i >= 0; --i) {
        if (structures->Structure(i))
            structures->AtFree(i);
    }
    for (const TSysTableDef& table : SystemTableDefs())
        TWSystemStructuresDetail::AddSystemStructure(*structures, table);
}

TWClass_TableStructures* TWClass_SystemStructures::TableStructures() const
{
    return ChildAs<TWClass_TableStructures>(PropTableStructures);
}

TWClass_TableStructure* TWClass_SystemStructures::GetSystemStructure(const QString& descriptor) const
{
    const TWClass_TableStructures* structures = TableStructures();
    return structures ? structures->TableStructureByDescriptor(descriptor) : nullptr;
}

void TWClass_SystemStructures::LanguageChanged()
{
    using TWSystemStructuresDetail::Text;
    for (const TSysTableDef& table : SystemTableDefs()) {
        const QString descriptor = Text(table.TAB_DESC);
        TWClass_TableStructure* structure = GetSystemStructure(descriptor);
        if (!structure)
            continue;
        if (table.RESID != 0)
            structure->Description()->SetDisplayNameCLDefault(LocalizedString(table.RESID));
        TWClass_FieldDefs* fieldDefs = structure->FieldDefs();
        for (const TSysFldDef& row : SystemFieldDefs()) {
            if (!TWSystemStructuresDetail::IsFieldOf(row, descriptor))
                continue;
            if (TWClass_FieldDef* field = fieldDefs->FindFieldDef(Text(row.FIELD_NAME)))
                field->SetField_Long(LocalizedString(row.FIELD_ResID));
        }
    }
}

TWClass_SystemStructures& SystemStructures()
{
    // Made on first use, after the class registry, so the end of the process frees it first.
    static const std::unique_ptr<TWClass_SystemStructures> structures =
        TW_Borlex::CreateRoot<TWClass_SystemStructures>();
    return *structures;
}
