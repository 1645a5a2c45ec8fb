#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"

#include <QString>

#include <cstdint>

class TWClass_MESEditInvTypes;

// What an object-manager node tells an editor about the data it is about to edit: the
// investigation types (and sample types) the measurement data editor may offer, whether the data
// are read-only for the user, the object type, and how values are converted between metric and
// imperial units for the node and for the record being edited.
class TWClass_DataEditNodeInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataEditNodeInfo)

    enum : uint8_t
    {
        PropNodeInvTypes = 1,
        PropNodeUnitConversionType = 2,
        PropNodeUnitDestination = 3,
        PropNodeReadOnly = 4,
        PropObjectTypeDesc = 5,
        PropRecordUnitConversionType = 6,
    };

    // A new node information shows the object's registered units without conversion; a loaded
    // one keeps its values.
    void InitProperties() override;

    TWClass_MESEditInvTypes* NodeInvTypes() const;
    TUnitConversionType NodeUnitConversionType() const;
    void SetNodeUnitConversionType(TUnitConversionType conversion);
    TUnitType NodeUnitDestination() const;
    void SetNodeUnitDestination(TUnitType unitType);
    TUnitConversionType RecordUnitConversionType() const;
    void SetRecordUnitConversionType(TUnitConversionType conversion);
};
