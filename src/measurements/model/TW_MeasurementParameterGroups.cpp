#include "measurements/model/TW_MeasurementParameterGroups.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TWFrame_MeasurementParameterGroupsDB.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_MeasurementParameterGroups, TW_Borlex)

namespace TWMeasurementParameterGroupsDetail {

bool SystemEditMode()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
}

} // namespace TWMeasurementParameterGroupsDetail

void TWClass_MeasurementParameterGroups::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MeasurementParameterGroup::StaticClass());
}

void TWClass_MeasurementParameterGroups::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8505;
}

QString TWClass_MeasurementParameterGroups::GetUserClassName() const
{
    return LocalizedString(3050);
}

void TWClass_MeasurementParameterGroups::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                                          TTW_ClipboardInfo& info) const
{
    if (IsInDataBase()) {
        info = TTW_ClipboardInfo();
        return;
    }
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
}

void TWClass_MeasurementParameterGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MeasurementParameterGroup::StaticClass();
    options.PropsMsg = 0;
    options.MinItemCount = 0;
    options.OrderImportant = false;
    using B = TCollectionFrameButton;
    if (IsInDataBase()) {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
        options.CollectionFrameButton = B::tcfbtn_Up | B::tcfbtn_Down;
    } else if (TWMeasurementParameterGroupsDetail::SystemEditMode()) {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
        options.CollectionFrameButton = B::tcfbtn_Add | B::tcfbtn_Delete | B::tcfbtn_Up | B::tcfbtn_Down;
    } else {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
    }
}

void TWClass_MeasurementParameterGroups::TreeViewUI_CreateChildNodes()
{
    if (Compare_HasCompareInfo())
        TreeViewUI_AddChildNodes();
}

const TW_MetaClass& TWClass_MeasurementParameterGroups::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (IsInDataBase())
        return TWFrame_MeasurementParameterGroupsDB::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

int32_t TWClass_MeasurementParameterGroups::GetHelpClassID(int referenceType) const
{
    return IsInDataBase() ? 8630 : TW_Borlex::GetHelpClassID(referenceType);
}

TWClass_MeasurementParameterGroup* TWClass_MeasurementParameterGroups::Group(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MeasurementParameterGroup::StaticClass())
               ? static_cast<TWClass_MeasurementParameterGroup*>(item)
               : nullptr;
}

TWClass_MeasurementParameterGroup*
TWClass_MeasurementParameterGroups::GROUPS_FindGroup(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->Descriptor() == descriptor)
            return group;
    }
    return nullptr;
}

TWClass_MeasurementParameterGroup*
TWClass_MeasurementParameterGroups::GROUPS_FindGroupByFieldName(const QString& fieldName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs() && group->ParamDefs()->FindFieldDef(fieldName))
            return group;
    }
    return nullptr;
}

void TWClass_MeasurementParameterGroups::GROUPS_RemoveEmptyGroups()
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && (!group->ParamDefs() || group->ParamDefs()->Count() == 0))
            AtFree(i);
    }
    SetSortIDsByOrder();
}

void TWClass_MeasurementParameterGroups::MESPARAM_DeleteParamByFieldName(const QString& fieldName)
{
    if (TWClass_MeasurementParameterGroup* group = GROUPS_FindGroupByFieldName(fieldName))
        group->ParamDefs()->RemoveField(fieldName);
}

void TWClass_MeasurementParameterGroups::MESPARAM_GetParameters(TWClass_FieldDefs& fieldDefs) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            fieldDefs.AppendFields(*group->ParamDefs(), {});
    }
}

TWClass_FieldDef*
TWClass_MeasurementParameterGroups::MESPARAM_FindFieldDefByParamID(uint32_t parameterId) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        if (TWClass_FieldDef* field = group && group->ParamDefs()
                                          ? group->ParamDefs()->FindFieldDefByParamId(parameterId)
                                          : nullptr)
            return field;
    }
    return nullptr;
}

qsizetype TWClass_MeasurementParameterGroups::MESPARAM_Count() const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            count += group->ParamDefs()->Count();
    }
    return count;
}

TWClass_FieldDef* TWClass_MeasurementParameterGroups::MESPARAM_ParameterAt(qsizetype position) const
{
    if (position < 0)
        return nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        const TWClass_FieldDefs* fields = group ? group->ParamDefs() : nullptr;
        if (!fields)
            continue;
        if (position < fields->Count())
            return fields->FieldDef(position);
        position -= fields->Count();
    }
    return nullptr;
}

TWClass_FieldDef* TWClass_MeasurementParameterGroups::MESPARAM_FindFieldDef(const QString& fieldName,
                                                                            qsizetype& position) const
{
    qsizetype counted = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        const TWClass_FieldDefs* fields = group ? group->ParamDefs() : nullptr;
        if (!fields)
            continue;
        const qsizetype index = fields->FindFieldIndex(fieldName);
        if (index >= 0) {
            position = counted + index;
            return fields->FieldDef(index);
        }
        counted += fields->Count();
    }
    position = -1;
    return nullptr;
}

uint32_t TWClass_MeasurementParameterGroups::PARAMID_GetHighest() const
{
    uint32_t highest = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            highest = std::max(highest, group->ParamDefs()->PARAMID_GetHighest());
    }
    return highest;
}

void TWClass_MeasurementParameterGroups::PARAMID_Actualize(uint32_t& lastId)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            group->ParamDefs()->PARAMID_Actualize(lastId);
    }
}

void TWClass_MeasurementParameterGroups::PARAMID_ClearAll()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            group->ParamDefs()->PARAMID_ClearAll();
    }
}

void TWClass_MeasurementParameterGroups::MESPARAM_ResetValueCount()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            group->ParamDefs()->MES_ResetValueCount();
    }
}

bool TWClass_MeasurementParameterGroups::MESPARAM_WithoutValueCount(const TBorlexStringList* names) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs() && group->ParamDefs()->MES_WithoutValueCount(names))
            return true;
    }
    return false;
}

void TWClass_MeasurementParameterGroups::MESPARAM_SetStateIndexes(int32_t value)
{
    for (qsizetype p = 0, n = MESPARAM_Count(); p < n; ++p) {
        if (TWClass_FieldDef* field = MESPARAM_ParameterAt(p))
            field->StateIndex = value;
    }
}

int32_t TWClass_MeasurementParameterGroups::MESPARAM_CountStateIndexes(int32_t value) const
{
    int32_t count = 0;
    for (qsizetype p = 0, n = MESPARAM_Count(); p < n; ++p) {
        const TWClass_FieldDef* field = MESPARAM_ParameterAt(p);
        if (field && field->StateIndex == value)
            ++count;
    }
    return count;
}

void TWClass_MeasurementParameterGroups::MESPARAM_GetByProperty(TBorlexStringList& list,
                                                                const QString& propertyName) const
{
    for (qsizetype p = 0, n = MESPARAM_Count(); p < n; ++p) {
        const TWClass_FieldDef* field = MESPARAM_ParameterAt(p);
        if (field && field->HasProperty(propertyName))
            list.Add(field->Field_Name());
    }
}

void TWClass_MeasurementParameterGroups::MESPARAM_ReduceOnFieldList(const TBorlexStringList& names)
{
    ReduceGroups([&names](TWClass_FieldDefs& fields) { fields.DeleteByNotInFieldList(names); });
}

void TWClass_MeasurementParameterGroups::MESPARAM_ReduceOnProperty(const QString& propertyName)
{
    ReduceGroups(
        [&propertyName](TWClass_FieldDefs& fields) { fields.DeleteByMissingProperty(propertyName); });
}

void TWClass_MeasurementParameterGroups::MESPARAM_ReduceOnFieldDefs(const TWClass_FieldDefs& fieldDefs)
{
    ReduceGroups([&fieldDefs](TWClass_FieldDefs& fields) { fields.DeleteByNotInFieldDefs(fieldDefs); });
}

void TWClass_MeasurementParameterGroups::ReduceGroups(const std::function<void(TWClass_FieldDefs&)>& reduce)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            reduce(*group->ParamDefs());
    }
    GROUPS_RemoveEmptyGroups();
}

bool TWClass_MeasurementParameterGroups::MESPARAM_HasTimeStampParameter() const
{
    for (qsizetype p = 0, n = MESPARAM_Count(); p < n; ++p) {
        const TWClass_FieldDef* field = MESPARAM_ParameterAt(p);
        if (field && field->IsTimeStampField())
            return true;
    }
    return false;
}

void TWClass_MeasurementParameterGroups::MESPARAM_ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                                                                 const QString& newDescriptor)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            group->ParamDefs()->ChangeDictionaryItemDescriptor(oldDescriptor, newDescriptor);
    }
}

void TWClass_MeasurementParameterGroups::DICT_GetList(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            group->ParamDefs()->GetDictionaryList(&list);
    }
}

void TWClass_MeasurementParameterGroups::CopyUnitSystem(const QString& sourceGUID,
                                                        const QString& destinationGUID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            group->ParamDefs()->CopyUnitSystem(sourceGUID, destinationGUID);
    }
}

bool TWClass_MeasurementParameterGroups::HasUnitSystem(const QString& guid) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs() && group->ParamDefs()->HasUnitSystem(guid))
            return true;
    }
    return false;
}

void TWClass_MeasurementParameterGroups::RemoveUnitSystem(const QString& guid)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MeasurementParameterGroup* group = Group(i);
        if (group && group->ParamDefs())
            group->ParamDefs()->RemoveUnitSystem(guid);
    }
}

bool TWClass_MeasurementParameterGroups::IsInDataBase() const
{
    const TWClass_MeasurementDataType* dataType = OwningDataType();
    return dataType && dataType->INFO_HasParentDatabase();
}

bool TWClass_MeasurementParameterGroups::FRAME_CanEdit() const
{
    if (!TWMeasurementParameterGroupsDetail::SystemEditMode())
        return false;
    const TWClass_MeasurementDataType* dataType = OwningDataType();
    return dataType && !dataType->Option_System();
}

bool TWClass_MeasurementParameterGroups::FRAME_CanChangeSystemDT() const
{
    const TWClass_MeasurementDataType* dataType = OwningDataType();
    return dataType && dataType->CanChangeSystemDT();
}

TWClass_MeasurementDataType* TWClass_MeasurementParameterGroups::OwningDataType() const
{
    return dynamic_cast<TWClass_MeasurementDataType*>(ParentBorlex());
}
