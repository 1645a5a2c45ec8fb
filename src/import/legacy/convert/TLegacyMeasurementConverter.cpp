#include "import/legacy/convert/TLegacyMeasurementConverter.h"

#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StringList.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/convert/TLegacyObjectTypeConverter.h"
#include "measurements/data/TW_ShortCut.h"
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
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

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
    auto* inv = dynamic_cast<TIVO_INV*>(&root);
    auto* description = dynamic_cast<TWClass_MeasurementDescription*>(&target);
    if (!inv || !description)
        TSReader::BadBlock();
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
    auto* legacy = dynamic_cast<TBWO_CompListObj*>(&root);
    auto* collection = dynamic_cast<TWClass_CompListCollection*>(&target);
    if (!legacy || !collection)
        TSReader::BadBlock();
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
