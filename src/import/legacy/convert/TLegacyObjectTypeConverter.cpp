#include "import/legacy/convert/TLegacyObjectTypeConverter.h"

#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StringList.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyRead.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

void ConvertLegacyFieldEntry(const TLTO_TblFldEntry& entry, TWClass_FieldDef& field)
{
    field.SetField_Name(entry.FldName);
    field.SetField_Type(entry.FldType ? QString(QChar::fromLatin1(entry.FldType)) : QString());
    field.SetField_Len(entry.FldUnits1);
    field.SetField_Dec(entry.FldUnits2);
    field.SetField_Cnt(entry.FldCnt);
    field.SetField_Opt(static_cast<uint32_t>(entry.FldOpt));
    field.SetField_Long(entry.FldLong);
    field.SetField_Dic(entry.FldDict);
    field.SetField_Grp(entry.FldGroup);
    field.SetField_Unit(entry.FldUnit);
    field.SetField_Fmt(entry.FldFormat);
    field.SetField_Def(entry.FldDefault);
}

void ConvertOldObjectTypeDefinitions(TSObject& root, TW_Borlex& target)
{
    auto* ltp = LegacyCastOrBad<TLTO_LTP>(root);
    auto* definitions = LegacyCastOrBad<TWClass_ObjectTypeDefinitions>(target);
    definitions->ObjectTypes()->FreeAll();
    definitions->TableStructures()->FreeAll();
    for (int i = 0; ltp->LTP_LocTypes && i < ltp->LTP_LocTypes->Count(); ++i) {
        const auto* type = ltp->LTP_LocTypes->AtAs<TLTO_LocType>(i);
        if (!type || type->Descriptor.isEmpty() || definitions->FindObjectType(type->Descriptor))
            continue;
        auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        objectType->SetDescriptor(type->Descriptor);
        objectType->SetDisplayNameCLDefault(type->DisplayName);
        objectType->SetOptions(static_cast<uint32_t>(type->LTypeOptions));
        for (const QString& table : type->LocTables)
            objectType->TableNames()->AddString(table);
        for (int v = 0; type->LocVars && v < type->LocVars->Count(); ++v) {
            const auto* var = type->LocVars->AtAs<TLTO_LocTypeVar>(v);
            if (!var)
                continue;
            auto* variable = objectType->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
            variable->SetDescriptor(var->Descriptor);
            variable->SetDisplayNameCLDefault(var->DisplayName);
            variable->SetVarType(var->VarOptions);
            variable->SetVarValue(var->VarValue);
        }
    }
    for (int i = 0; ltp->LTP_LocTabTy && i < ltp->LTP_LocTabTy->Count(); ++i) {
        const auto* legacy = ltp->LTP_LocTabTy->AtAs<TLTO_LocStrs>(i);
        if (!legacy || legacy->Descriptor.isEmpty() ||
            definitions->HasTableStructureByDescriptor(legacy->Descriptor))
            continue;
        auto* structure = definitions->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
        TWClass_TableDescription* description = structure->Description();
        description->SetTab_Desc(legacy->Descriptor);
        description->SetDisplayNameCLDefault(legacy->DisplayName);
        description->SetTab_Opt(static_cast<uint32_t>(legacy->LocStrOptions));
        description->SetTab_Type(static_cast<uint16_t>(legacy->LocStrTyp));
        description->SetTab_Language(legacy->LocStrTrc);
        description->SetTab_InvestigationType(legacy->LocStrInv);
        for (int f = 0; legacy->LocStrDes && f < legacy->LocStrDes->Count(); ++f) {
            if (const auto* entry = legacy->LocStrDes->AtAs<TLTO_TblFldEntry>(f))
                ConvertLegacyFieldEntry(*entry,
                                        *structure->FieldDefs()->AddClassToCollection<TWClass_FieldDef>());
        }
    }
    definitions->CheckPropertyValues();
}
