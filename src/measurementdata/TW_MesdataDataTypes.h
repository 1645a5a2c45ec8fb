#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_MeasurementDataType;
class TWClass_MesdataDataType;

// The loaded data types of one set of loaded measurement data, one per data type descriptor.
class TWClass_MesdataDataTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesdataDataTypes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_MesdataDataType* MesdataDataType(qsizetype index) const;
    // By descriptor, ignoring case; none.
    TWClass_MesdataDataType* FindMesdataDataType(const QString& dataTypeDescriptor) const;
    // The entry of the data type, appended and initialised when missing.
    TWClass_MesdataDataType* NeedMesdataDataType(const TWClass_MeasurementDataType& dataType,
                                                 bool assignTableStructures);
    bool HasLoadedMesdataDataType(const QString& dataTypeDescriptor) const;
    TWClass_MesdataDataType* FindLoadedMesdataDataType(const QString& dataTypeDescriptor) const;
    void UnloadMesdataDataTypes();
};
