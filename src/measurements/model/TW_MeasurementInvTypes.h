#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurements/model/TW_MeasurementModelTypes.h"

#include <QString>

class TBorlexStringList;
class TWClass_MeasurementInvType;

// The investigation types of a measurement description. Descriptors are found ignoring case (A to
// Z); the data-type lists of the items compare as stated per operation.
class TWClass_MeasurementInvTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementInvTypes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Measurement point types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 226; }

    // None for an index outside the list.
    TWClass_MeasurementInvType* InvType(qsizetype index) const;
    TWClass_MeasurementInvType* FindInvType(const QString& invTypeDescriptor) const;
    // The display name; empty when the investigation type is missing.
    QString GetInvTypeName(const QString& invTypeDescriptor) const;
    TMesPointRegType GetRegType(const QString& invTypeDescriptor) const;
    // The table type of the registration: 1, 8 or 9; 0 for an unknown registration.
    int32_t GetRegTabType(const QString& invTypeDescriptor) const;
    static int32_t RegTabTypeOf(TMesPointRegType regType);
    bool InvTypeHasDataType(const QString& invTypeDescriptor, const QString& dataTypeDescriptor) const;
    // Some investigation type lists the data type (exactly).
    bool HasDataType(const QString& dataTypeDescriptor) const;
    // Appends the descriptor of every investigation type listing the data type, in order.
    void INVTYPES_GetDescListForDatTyp(const QString& dataTypeDescriptor, TBorlexStringList& invTypes) const;
    // For each listed investigation type that exists: appends its data types not listed yet.
    void INVTYPES_GetDatTypesForInvTypes(const TBorlexStringList& invTypes,
                                         TBorlexStringList& dataTypes) const;

    // The list is cleared; it takes the data types of the investigation type when it exists and
    // regType is mprt_Unknown or its registration.
    void API_GetDataTypesForInvType(const QString& invTypeDescriptor, TBorlexStringList& dataTypes,
                                    TMesPointRegType regType) const;
    // For a database description: the system's investigation types of the list that are missing
    // here are copied here with the data types this description holds; true when such a copy kept
    // one. Investigation types without data types are freed at the end.
    bool AddPossibleInvTypes(const TBorlexStringList& invTypeDescriptors);

    // Frees every investigation type without data types.
    void RemoveUselessInvTypes();
    void RemoveUselessDataTypes();
    void CheckRelations();
    // Every investigation type that lists the data type (exactly) gets the complex's descriptors it
    // does not list yet.
    void CheckComplexDataTypes(const QString& dataTypeDescriptor,
                               const TBorlexStringList& complexDescriptors);
    // For an added or merged data type: every source investigation type that lists it is found or
    // copied here, lists it, and keeps only the data types this description finds.
    void UpdateInvTypes(const QString& dataTypeDescriptor, const TWClass_MeasurementInvTypes& sourceInvTypes);
    // Each descriptor leaves every investigation type (first occurrence, ignoring case); the
    // investigation types left empty are freed.
    void DataTypeDeleted(const TBorlexStringList& complexDescriptors);
};
