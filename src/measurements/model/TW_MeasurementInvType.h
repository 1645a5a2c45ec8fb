#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "measurements/model/TW_MeasurementModelTypes.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_LocalizeStrings;
class TWClass_MeasurementDescription;
class TWClass_StringList;

// One kind of measuring point (the location object itself, a filter or measuring point of it, or
// a sample) with the descriptors of the data types that may be recorded there.
class TWClass_MeasurementInvType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementInvType)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayNameCLDefault = 2,
        PropOptions = 3,
        PropDataTypes = 4,
        PropDisplayName_LocalizeStrings = 5,
    };

    void InitProperties() override;
    // The display name, text 3982 "Measurement point type" when it is empty.
    QString GetUserClassName() const override;
    // 97 location, 41 filter, 77 sample, 420 otherwise.
    int32_t ClassImageIndex() const override;
    // The translation type of the first listed data type in the holding description; -1 without
    // one or without data types.
    int32_t GetLanguageID() const override;
    int32_t HiddenResourceLanguage() const override { return ResourceLanguage(); }
    QString ObjectPathCollectionItemIdentifier() const override { return Descriptor(); }

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& name) { SetPVString(PropDisplayNameCLDefault, name); }
    // The registration type (1, 2 or 3).
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }
    // The descriptors of the root and sub data types allowed here, in insertion order.
    TWClass_StringList* DataTypes() const;
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;

    // Any other value than 1, 2 or 3 reads as mprt_Unknown.
    TMesPointRegType GetRegTyp() const;
    TResourceLanguage ResourceLanguage() const;
    QString DisplayNameIPLocalized() const;
    QString DisplayNameUILocalized() const;

    // False for an empty descriptor; the list is compared exactly.
    bool HasDataType(const QString& dataTypeDescriptor) const;
    // Drops every listed descriptor that the holding description does not find (root or sub data
    // type); nothing without a holding description.
    void RemoveUselessDataTypes();
    // Appends the descriptors of the data type's complex set that are not listed yet.
    void COMPLEX_AddDataType(const QString& dataTypeDescriptor);
    // Removes the first occurrence (ignoring case) of each descriptor of the data type's complex set.
    void COMPLEX_DeleteDataType(const QString& dataTypeDescriptor);
    // After the descriptor was changed from oldDescriptor: the object-type table that carried the
    // old investigation type carries the new one.
    void ChangesToTableStructure(const QString& oldDescriptor);

    // The nearest measurement description above; none.
    TWClass_MeasurementDescription* HoldingDescription() const;

private:
    // The descriptors of the complex set of the data type the holding description finds; false
    // when it finds none.
    bool ComplexDescriptors(const QString& dataTypeDescriptor, TBorlexStringList& descriptors) const;
};
