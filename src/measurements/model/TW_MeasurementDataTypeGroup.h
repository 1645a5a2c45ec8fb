#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_MeasurementDataType;
class TWClass_MeasurementDataTypes;

// One named group of sub data types below a complex data type (its master).
class TWClass_MeasurementDataTypeGroup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementDataTypeGroup)

    enum : uint8_t
    {
        PropGUID = 1,
        PropName = 2,
        PropNotUsedDescriptor = 3,
        PropMeasurementDataTypes = 4,
    };

    // A new group gets a new GUID; a loaded one keeps its stored GUID.
    void InitProperties() override;
    void AfterComplete() override;
    // The name, text 8317 "Data type group" when it is empty.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { SetName(name); }
    int32_t ClassImageIndex() const override { return 404; }
    // Nothing unless the group's data type belongs to the system description.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TW_Object* NamedCollectionItems() const override;
    // One node per member data type.
    void TreeViewUI_CreateChildNodes() override;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& guid) { SetPVString(PropGUID, guid); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    QString NotUsedDescriptor() const { return GetPVString(PropNotUsedDescriptor); }
    // The sub data types.
    TWClass_MeasurementDataTypes* MeasurementDataTypes() const;
    TWClass_MeasurementDataType* OwningDataType() const;
};
