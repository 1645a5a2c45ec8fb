#include "import/legacy/convert/TLegacyMeasurementConverter.h"

#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StringList.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyRead.h"
#include "import/legacy/convert/TLegacyObjectTypeConverter.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListCollection.h"
#include "measurements/model/TW_CompListDatTyp.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_ShortCut.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"

namespace TLegacyMeasurementConverterDetail {

void ConvertGroup(const TIVO_STFGRP& legacy, TWClass_MeasurementDataType& dataType)
{
    auto* group =
        dataType.MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(legacy.IV_Desc);
    group->SetDisplayNameCLDefault(legacy.IV_Name);
    group->SetMeasurementGroupOptions(static_cast<uint32_t>(legacy.IV_Options));
    for (int i = 0; legacy.STF_Fields && i < legacy.STF_Fields->Count(); ++i) {
        const auto* field = legacy.STF_Fields->AtAs<TIVO_ExtField>(i);
        if (!field || !field->FieldObj)
            continue;
        auto* param = group->ParamDefs()->AddClassToCollection<TWClass_FieldDef>();
        ConvertLegacyFieldEntry(*field->FieldObj, *param);
        param->SetParam_ID(static_cast<uint32_t>(field->Param_ID));
        if (!field->Properties.isEmpty())
            param->SetField_Prp(field->Properties.join(u"\r\n"));
    }
}

} // namespace TLegacyMeasurementConverterDetail

std::unique_ptr<TSObject> ReadLegacyMeasurementDescription(TSReader& reader)
{
    TLegacyRussianDataTypesScope russian;
    return reader.Get();
}

void ConvertLegacyMeasurementDescription(TSObject& root, TW_Borlex& target)
{
    auto* inv = LegacyCastOrBad<TIVO_INV>(root);
    auto* description = LegacyCastOrBad<TWClass_MeasurementDescription>(target);
    description->InvTypes()->FreeAll();
    description->DataTypes()->FreeAll();
    for (int i = 0; inv->INV_InvTypes && i < inv->INV_InvTypes->Count(); ++i) {
        const auto* legacy = inv->INV_InvTypes->AtAs<TIVO_INVTYP>(i);
        if (!legacy || legacy->IV_Desc.isEmpty())
            continue;
        auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
        invType->SetDescriptor(legacy->IV_Desc);
        invType->SetDisplayNameCLDefault(legacy->IV_Name);
        invType->SetOptions(static_cast<uint32_t>(legacy->IV_Options));
        for (const QString& dataType : legacy->DatTypes)
            invType->DataTypes()->AddString(dataType);
    }
    for (int i = 0; inv->INV_DatTypes && i < inv->INV_DatTypes->Count(); ++i) {
        const auto* legacy = inv->INV_DatTypes->AtAs<TIVO_DATTYP>(i);
        if (!legacy || legacy->IV_Desc.isEmpty() || description->DATATYPE_ROOT_FindDataType(legacy->IV_Desc))
            continue;
        auto* dataType = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
        dataType->SetDescriptor(legacy->IV_Desc);
        dataType->SetDisplayNameCLDefault(legacy->IV_Name);
        dataType->SetOptions(static_cast<uint32_t>(legacy->IV_Options));
        if (legacy->ShortCut) {
            TWClass_ShortCut* shortCut = dataType->ShortCut();
            shortCut->SetShift(legacy->ShortCut->Shift);
            shortCut->SetCtrl(legacy->ShortCut->Ctrl);
            shortCut->SetAlt(legacy->ShortCut->Alt);
            shortCut->SetLetter(legacy->ShortCut->Letter);
        }
        for (int g = 0; legacy->STF_GRPS && g < legacy->STF_GRPS->Count(); ++g) {
            if (const auto* group = legacy->STF_GRPS->AtAs<TIVO_STFGRP>(g))
                TLegacyMeasurementConverterDetail::ConvertGroup(*group, *dataType);
        }
    }
}

namespace TLegacyMeasurementConverterDetail {

void AddLines(TWClass_StringList& list, const QStringList& lines)
{
    for (const QString& line : lines)
        list.AddString(line);
}

void ConvertCompList(const TBWO_CompList& legacy, TWClass_CompList& list)
{
    list.SetListName(legacy.ListName);
    list.SetShort(legacy.Short);
    list.SetStand(legacy.Stand);
    list.SetOptions(static_cast<uint32_t>(legacy.Options));
    AddLines(*list.Formeln_Unused(), legacy.Formeln);
    for (int i = 0; legacy.CompListEntry && i < legacy.CompListEntry->Count(); ++i) {
        const auto* entry = legacy.CompListEntry->AtAs<TBWO_CompListEntry>(i);
        if (!entry)
            continue;
        auto* field = list.CompListFields()->AddClassToCollection<TWClass_CompListField>();
        if (entry->Field)
            ConvertLegacyFieldEntry(*entry->Field, *field->Field());
        field->SetValue(entry->Value);
        field->SetOptions(entry->Options);
        AddLines(*field->Faktoren_Unused(), entry->Faktoren);
        field->SetFormula_Unused(entry->Formula);
    }
}

} // namespace TLegacyMeasurementConverterDetail

void ConvertLegacyCompLists(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyMeasurementConverterDetail;
    auto* legacy = LegacyCastOrBad<TBWO_CompListObj>(root);
    auto* collection = LegacyCastOrBad<TWClass_CompListCollection>(target);
    collection->FreeAll();
    for (int d = 0; legacy->CompObj && d < legacy->CompObj->Count(); ++d) {
        const auto* lists = legacy->CompObj->AtAs<TBWO_DatTypListen>(d);
        if (!lists)
            continue;
        auto* dataType = collection->AddClassToCollection<TWClass_CompListDatTyp>();
        dataType->SetDatTyp(lists->DatTyp);
        dataType->SetOptions(static_cast<uint32_t>(lists->Options));
        for (int g = 0; lists->Listen && g < lists->Listen->Count(); ++g) {
            const auto* legacyGroup = lists->Listen->AtAs<TBWO_CompListGroup>(g);
            if (!legacyGroup)
                continue;
            auto* group = dataType->Groups()->AddClassToCollection<TWClass_CompListGroup>();
            group->SetGroupName(legacyGroup->GroupName);
            group->SetShort(legacyGroup->Short);
            group->SetOptions(static_cast<uint32_t>(legacyGroup->Options));
            AddLines(*group->Formeln_Unused(), legacyGroup->Formeln);
            for (int l = 0; legacyGroup->Group && l < legacyGroup->Group->Count(); ++l) {
                if (const auto* list = legacyGroup->Group->AtAs<TBWO_CompList>(l))
                    ConvertCompList(*list, *group->CompLists()->AddClassToCollection<TWClass_CompList>());
            }
        }
    }
}

void LoadLegacyDataTypeOptions(const QString& fileName, TW_Borlex& target)
{
    using namespace TLegacyMeasurementConverterDetail;
    auto* description = LegacyCastOrBad<TWClass_MeasurementDescription>(target);
    const std::unique_ptr<TSObject> root =
        LoadStreamObjectFromFile(TSTMIdf::Make(QStringLiteral("Borlex20-DTOPTIONS"), 1, 3), fileName, 1630);
    const auto* options = dynamic_cast<const TDTO_DTOptions*>(root.get());
    if (!options || !options->SetsOfOptions || options->SetsOfOptions->Count() == 0)
        return;
    const auto* set = options->SetsOfOptions->AtAs<TDTO_SetOfOptions>(0);
    for (int i = 0; set && set->SO_DTOptions && i < set->SO_DTOptions->Count(); ++i) {
        const auto* legacy = set->SO_DTOptions->AtAs<TDTO_DatType>(i);
        TWClass_MeasurementDataType* dataType =
            legacy ? description->DATATYPE_COMPLEX_FindDataType(legacy->IV_Desc) : nullptr;
        if (!dataType)
            continue;
        for (int f = 0; legacy->Formeln && f < legacy->Formeln->Count(); ++f) {
            const auto* old = legacy->Formeln->AtAs<TDTO_CalcFormula>(f);
            if (!old)
                continue;
            auto* formula = dataType->CalcFormulas()->AddClassToCollection<TWClass_CalcFormula>();
            formula->SetName(old->CF_Name);
            formula->SetFormel(old->CF_Formula);
            formula->SetOptions(static_cast<uint32_t>(old->CF_Options));
        }
        for (int p = 0; legacy->Plausibs && p < legacy->Plausibs->Count(); ++p) {
            const auto* old = legacy->Plausibs->AtAs<TDTO_Plausibility>(p);
            if (!old)
                continue;
            auto* rule = dataType->Plausibilities()->AddClassToCollection<TWClass_Plausibility>();
            rule->SetName(old->PL_Name);
            rule->SetFormula(old->PL_Expression);
            rule->SetMessageMacro(old->PL_Message);
            rule->SetPlausiType(old->GetIsErrorType() ? pt_Error : pt_Message);
        }
        for (int m = 0; legacy->Fields && m < legacy->Fields->Count(); ++m) {
            const auto* old = legacy->Fields->AtAs<TDTO_FieldList>(m);
            if (!old)
                continue;
            auto* program = dataType->MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
            program->SetName(old->FD_Name);
            AddLines(*program->FieldList(), old->FD_Fields);
            program->SetOptions(static_cast<uint32_t>(old->FD_Options));
            program->SetStandard(old->FD_Standard);
        }
    }
}

void LoadLegacyMesValueMethods(const QString& fileName, TW_Borlex& target)
{
    auto* extensions = LegacyCastOrBad<TWClass_MesValueExtensions>(target);
    const std::unique_ptr<TSObject> root =
        LoadStreamObjectFromFile(TSTMIdf::Make(QStringLiteral("Borlex20-Methoden"), 1, 0), fileName, 1630);
    const auto* legacy = LegacyCastOrBad<TIVO_Methoden>(*root);
    for (int g = 0; legacy->Methoden && g < legacy->Methoden->Count(); ++g) {
        const auto* group = legacy->Methoden->AtAs<TIVO_DatTypMethoden>(g);
        for (int m = 0; group && group->DTMethoden && m < group->DTMethoden->Count(); ++m)
            if (const auto* method = group->DTMethoden->AtAs<TIVO_Methode>(m))
                extensions->AddMethodIfNew(method->MethodId, method->Name, method->DIN, method->EU_Norm,
                                           method->ISO_Norm, method->Comment);
    }
}
