#pragma once

#include "foundation/model/TW_Borlex.h"

// The size of a site plan's point symbols (page units), or the data field that gives it in mm.
class TWClass_SitePlanSizeType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanSizeType)

    enum : uint8_t
    {
        PropSizeX = 1,
        PropSizeY = 2,
        PropReadFromData = 3,
        PropDataSource = 4,
    };

    void InitProperties() override;
    // "Symbol size".
    QString GetUserClassName() const override;

    uint16_t SizeX() const { return GetPVWord16(PropSizeX); }
    void SetSizeX(uint16_t value) { SetPVWord16(PropSizeX, value); }
    uint16_t SizeY() const { return GetPVWord16(PropSizeY); }
    void SetSizeY(uint16_t value) { SetPVWord16(PropSizeY, value); }
    bool ReadFromData() const { return GetPVBoolean(PropReadFromData); }
    void SetReadFromData(bool value) { SetPVBoolean(PropReadFromData, value); }
    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }

    // Set with a data source: the value comes from the object's data.
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
};
