#pragma once

#include "foundation/model/TW_Borlex.h"

// The fill colour of a site plan's point symbols, or the data field that gives its index in the
// sign colours.
class TWClass_SitePlanColorType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanColorType)

    enum : uint8_t
    {
        PropColor = 1,
        PropReadFromData = 2,
        PropDataSource = 3,
        PropTransparent = 4,
    };

    void InitProperties() override;
    // "Symbol color".
    QString GetUserClassName() const override;

    int32_t Color() const { return GetPVInt32(PropColor); }
    void SetColor(int32_t value) { SetPVInt32(PropColor, value); }
    bool ReadFromData() const { return GetPVBoolean(PropReadFromData); }
    void SetReadFromData(bool value) { SetPVBoolean(PropReadFromData, value); }
    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }

    // Set with a data source: the value comes from the object's data.
    bool MustReadFromData() const { return ReadFromData() && !DataSource().isEmpty(); }
};
