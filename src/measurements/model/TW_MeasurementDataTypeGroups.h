#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_MeasurementDataType;
class TWClass_MeasurementDataTypeGroup;

// The groups of sub data types of a complex data type.
class TWClass_MeasurementDataTypeGroups : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementDataTypeGroups)

    void InitProperties() override;
    void AfterComplete() override;
    // "Data type groups".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 403; }
    // Nothing unless the owning data type belongs to the system description.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // Unique names; buttons hidden except for a system data type in system-edit mode, where only
    // the work button is.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_MeasurementDataTypeGroup* Group(qsizetype index) const;
    TWClass_MeasurementDataType* OwningDataType() const;
};
