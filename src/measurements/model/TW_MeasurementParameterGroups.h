#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <functional>

class TBorlexStringList;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_MeasurementDataType;
class TWClass_MeasurementParameterGroup;

// The parameter groups of a measurement data type. Its operations walk the groups in order and,
// inside each, the parameters in order.
class TWClass_MeasurementParameterGroups : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementParameterGroups)

    void InitProperties() override;
    void AfterComplete() override;
    // "Parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    // Nothing in a database description.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Up and down in a database description; add, delete, up and down in system-edit mode;
    // otherwise no buttons.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // The groups, only while the collection is compared.
    void TreeViewUI_CreateChildNodes() override;
    // The database-side group frame in a database description.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // 8630 in a database description, else 8505.
    int32_t GetHelpClassID(int referenceType) const override;

    // None for an index outside the list.
    TWClass_MeasurementParameterGroup* Group(qsizetype index) const;
    // The first group with exactly that descriptor; none.
    TWClass_MeasurementParameterGroup* GROUPS_FindGroup(const QString& descriptor) const;
    TWClass_MeasurementParameterGroup* GROUPS_FindGroupByFieldName(const QString& fieldName) const;
    void GROUPS_RemoveEmptyGroups();
    // Frees the parameter of that name in the first group that has one.
    void MESPARAM_DeleteParamByFieldName(const QString& fieldName);
    // Appends copies of all parameters.
    void MESPARAM_GetParameters(TWClass_FieldDefs& fieldDefs) const;
    TWClass_FieldDef* MESPARAM_FindFieldDefByParamID(uint32_t parameterId) const;
    // The number of parameters of all groups.
    qsizetype MESPARAM_Count() const;
    // The parameter at the position counted over all groups; none outside.
    TWClass_FieldDef* MESPARAM_ParameterAt(qsizetype position) const;
    // The first parameter of that name (ignoring case) and its position over all groups; none, -1.
    TWClass_FieldDef* MESPARAM_FindFieldDef(const QString& fieldName, qsizetype& position) const;
    uint32_t PARAMID_GetHighest() const;
    // Parameters without an id get lastId + 1, + 2, ...; lastId becomes the last id given.
    void PARAMID_Actualize(uint32_t& lastId);
    void PARAMID_ClearAll();
    void MESPARAM_ResetValueCount();
    bool MESPARAM_WithoutValueCount(const TBorlexStringList* names) const;
    void MESPARAM_SetStateIndexes(int32_t value);
    int32_t MESPARAM_CountStateIndexes(int32_t value) const;
    // Appends the names of the parameters that carry the free property.
    void MESPARAM_GetByProperty(TBorlexStringList& list, const QString& propertyName) const;
    // In each group the parameters whose names the list lacks (compared as the list compares),
    // that lack the property, or that the field list lacks are freed; groups left empty are freed.
    void MESPARAM_ReduceOnFieldList(const TBorlexStringList& names);
    void MESPARAM_ReduceOnProperty(const QString& propertyName);
    void MESPARAM_ReduceOnFieldDefs(const TWClass_FieldDefs& fieldDefs);
    bool MESPARAM_HasTimeStampParameter() const;
    void MESPARAM_ChangeDictionaryItemDescriptor(const QString& oldDescriptor, const QString& newDescriptor);
    // Appends the dictionaries the parameters use, each once.
    void DICT_GetList(TBorlexStringList& list) const;
    void CopyUnitSystem(const QString& sourceGUID, const QString& destinationGUID);
    bool HasUnitSystem(const QString& guid) const;
    void RemoveUnitSystem(const QString& guid);

    // The holding measurement description belongs to a database.
    bool IsInDataBase() const;
    // False unless in system-edit mode; there true for the groups of a data type that is no
    // system data type.
    bool FRAME_CanEdit() const;
    bool FRAME_CanChangeSystemDT() const;
    TWClass_MeasurementDataType* OwningDataType() const;

private:
    // Each group's parameters reduced, then the groups left empty freed.
    void ReduceGroups(const std::function<void(TWClass_FieldDefs&)>& reduce);
};
