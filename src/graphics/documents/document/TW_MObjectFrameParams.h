#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_ObjectFrameLinkOptions;
class TWClass_ProjectParams;
class TWClass_WQResult;

// The data source of a multi-object frame: its objects with their projects, the kind of
// connection, the connected project (project and database connections) and which connections the
// frame allows.
class TWClass_MObjectFrameParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MObjectFrameParams)

    enum : uint8_t
    {
        PropFrameElements = 1,
        PropConnectionType = 2,
        PropProjectParams = 3,
        PropObjectFrameLinkOptions = 4,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }

    TWClass_WQResult* FrameElements() const;
    TWL_MFrameConType ConnectionType() const
    {
        return static_cast<TWL_MFrameConType>(GetPVByte(PropConnectionType));
    }
    void SetConnectionType(TWL_MFrameConType type) { SetPVByte(PropConnectionType, type); }
    TWClass_ProjectParams* ProjectParams() const;
    TWClass_ObjectFrameLinkOptions* ObjectFrameLinkOptions() const;

    // The identifier of the object the quick view selected; never stored.
    QString CurrentSelectedObjectINVID;
};
