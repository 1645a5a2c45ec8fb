#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The data source of a well column: the well-construction version (empty: the object's current one)
// and the object's number inside a multi-object frame.
class TWClass_WellSourceOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WellSourceOptions)

    enum : uint8_t
    {
        PropVersion = 1,
        PropMFrameObjIndex = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString Version() const { return GetPVString(PropVersion); }
    void SetVersion(const QString& value) { SetPVString(PropVersion, value); }
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
};
