#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_ObjectFrameLinkOptions;
class TWClass_ProjectParams;
class TWClass_ScaleParams;

// The connection of a single-object frame: its kind, the database and project of the object, the
// object's location number, the measuring point when the frame shows one, the frame's scales and
// the connections the user may choose.
class TWClass_SObjectFrameParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SObjectFrameParams)

    enum : uint8_t
    {
        PropConnectionType = 1,
        PropProjectParams = 2,
        PropLocationID = 3,
        PropINVID = 4,
        PropScaleParams = 5,
        PropObjectFrameLinkOptions = 6,
    };

    void InitProperties() override;
    // "Data source".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    // A stored value beyond the known kinds reads as no connection.
    TWL_SFrameConType ConnectionType() const;
    void SetConnectionType(TWL_SFrameConType type) { SetPVByte(PropConnectionType, type); }
    TWClass_ProjectParams* ProjectParams() const;
    int16_t LocationID() const { return GetPVInt16(PropLocationID); }
    void SetLocationID(int16_t id) { SetPVInt16(PropLocationID, id); }
    QString INVID() const { return GetPVString(PropINVID); }
    void SetINVID(const QString& invid) { SetPVString(PropINVID, invid); }
    TWClass_ScaleParams* ScaleParams() const;
    TWClass_ObjectFrameLinkOptions* ObjectFrameLinkOptions() const;
};
